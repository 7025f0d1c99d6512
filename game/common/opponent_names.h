#pragma once
// The drag ladder's opponent names as a component holds them, for the folders that list them
// without knowing the component: entry n - 1 is opponent n.
#include <string>
#include <vector>

namespace ks {

class OpponentNames {
public:
    virtual ~OpponentNames() = default;
    virtual const std::vector<std::string>& opponentNames() const = 0;
};

} // namespace ks

#pragma once
// An analytics service that keeps the events sent, for a test to read.
#include "services/analytics/analytics.h"

namespace ks {

class NullAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        AnalyticsDictionary data;
    };

    void customEvent(const std::string& name, const AnalyticsDictionary& data) override {
        sent.push_back({name, data});
    }

    /// Every event sent so far, oldest first.
    std::vector<Event> sent;
};

} // namespace ks

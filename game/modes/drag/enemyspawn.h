#pragma once
// The race day's running table: the four riders' slots, the heats each has won, the ranking shown
// between heats, and after the third heat the final ranking, the player's prize, the league points,
// the finishing order for the garage and the trophy. It also builds the opponent's dressed bike.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace ks {

class Object;
class enemy;

class enemyspawn : public Component {
public:
    KS_COMPONENT(enemyspawn)

    /// Seconds between the build stages.
    static constexpr float kStageDelay = 0.1f;

    // The race day.
    int run = 1;
    int playerisin = 1;
    std::array<int, 4> enemylist{};
    std::array<int, 4> scorelist{};
    int coins = 0;
    std::array<int, 4> scorelist2{};
    std::array<int, 4> enemylist2{};
    std::array<int, 4> scorelist3{};
    std::array<int, 4> enemylist3{};
    int day = 0;
    int position = 1;

    // The opponent's bike, one entry per opponent index; set in the scene.
    std::vector<int> enemybiketype = std::vector<int>(29, 0);
    std::vector<int> color = std::vector<int>(29, 0);
    std::vector<int> rims = std::vector<int>(29, 0);
    std::vector<int> motor = std::vector<int>(29, 0);
    std::vector<int> chasis = std::vector<int>(29, 0);
    std::vector<int> nitro = std::vector<int>(29, 0);
    std::vector<int> turbo = std::vector<int>(29, 0);
    int moponumero = 0;
    int isgarage = 1;
    int challengenumber = 0;
    std::vector<Handle<Object>> respawns;
    /// Special paints 1 to 16 in cells 0 to 15: the same shared materials as the bike spawner's.
    std::array<std::shared_ptr<Material>, 16> specialpaint;

    void start() override;

    /// Clears the sort table before a heat.
    void nollaapointsit();
    /// Names the coming heat's opponent from the saved "run".
    void nextopponent();
    /// Records the result of heat `heat` (0 to 2): a win for the player's pair and a coin flip for
    /// the other pair. A heat recorded again replaces its earlier result.
    void recordheat(int heat, bool playerWon);
    /// Ranks the table and shows it between heats.
    void laskepointsit();
    /// Ranks the table and pays the day out: prize, points, finishing order, trophy.
    void laskepointsit2();
    /// Starts the trophy routine (2 s).
    void showtrophy();

    /// Builds the opponent's bike "vastusmopo" under "enemyplacee".
    void spawnenemy();
    /// Paint and fitting stages, 0.1 s apart.
    void tuunaagarages();
    void tuunaagarages2();

    /// The nitro level of opponent index `index` (0 when outside the table).
    int nitroOf(int index) const;

private:
    // The race day.
    void raceDaySetUp();
    void readSlots();
    void playerToLastSlot();
    std::string riderName(int id) const;
    void rank();
    void showTable();
    void payPrize();
    void addLeaguePoints();
    void saveFinishingOrder();
    Routine trophy();
    void setText(std::string_view name, std::string text);
    enemy& rider() const;
    // The bike build.
    int bikeType(int tableType) const;
    Routine paintStage();
    Routine fittingStage();
    int tableAt(const std::vector<int>& table, int index) const;
    void showVariant(std::string_view holder, int first, int last, int child);

    /// Per heat: the slot that won the player's pair and the slot that won the other pair; -1 =
    /// not yet ridden.
    std::array<std::array<int, 2>, 3> heatWinners_{{{-1, -1}, {-1, -1}, {-1, -1}}};
};

} // namespace ks

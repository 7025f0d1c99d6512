#pragma once
// The drift-level and lava-level pickers: the same picker with different constants. It opens at the
// level the mode number "maa" names, else at the highest open level; minus and plus step within the
// open levels; a press starts the level.
#include "engine/core/component.h"
#include "game/common/ranges.h"

namespace ks {

/// What tells one level picker from the other.
struct LevelKind {
    /// The saved highest open level.
    const char* maxKey;
    int lastLevel;
    /// The label object and the text after the level ("Level 3 /35").
    const char* labelObject;
    const char* labelTail;
    /// "maa" = base + level; "maa" in [readFrom, readTo] opens the picker at "maa" - base.
    int base;
    int readFrom;
    int readTo;
};

inline constexpr LevelKind kDriftLevels{
    "maxdriftlevel", kLastDriftLevel, "trackdriftleveltext", " /35", kDriftBase, 301, 399};
inline constexpr LevelKind kLavaLevels{
    "maxlavalevel", kLastLavaLevel, "tracklavaleveltext", " /149", kLavaBase, 100, 299};

class LevelPicker : public Component {
public:
    static void describe(Describe<LevelPicker>& d);
    static const ClassInfo& staticClassInfo() { return buildClassInfo<LevelPicker>(); }

    int selectedlevel = 1;
    int maxlevel = 1;

    void start() override;
    void minuslevel();
    void pluslevel();
    /// Starts the level: "maa" is written, then the garage loads (rider seated) or the bike respawns.
    void click();

protected:
    virtual const LevelKind& kind() const = 0;

private:
    void readMaxLevel();
    void writeLabel();
    void showButtons(bool minus, bool plus);
};

/// Ends the current ride for a new choice: with the rider on the bike the garage loads, after a crash
/// (the loose ragdoll holds the name "Player") the bike respawns in place.
void startChosenRide(World& world);

class selectdriftlevel : public LevelPicker {
public:
    KS_COMPONENT(selectdriftlevel)

protected:
    const LevelKind& kind() const override { return kDriftLevels; }
};

class selectlavalevel : public LevelPicker {
public:
    KS_COMPONENT(selectlavalevel)

protected:
    const LevelKind& kind() const override { return kLavaLevels; }
};

} // namespace ks

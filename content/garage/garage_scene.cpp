/*
 * Registers the garage scene and assembles it when it is loaded, from the canvas and room through
 * the windows, sounds and bike spawner to the showroom component. The builders find one another's
 * objects by name or through returned references, so their order matters. Paint and sound clips
 * are held by the registered callback and reused by each build, while the objects are made afresh.
 */
#include "content/garage/garage_scene.h"

#include "content/common/shape.h"
#include "content/data/board_clips.h"
#include "content/data/clip_recipe.h"
#include "content/garage/garage_canvas.h"
#include "content/garage/garage_model.h"
#include "content/garage/garage_room.h"
#include "content/garage/ladder_window.h"
#include "content/garage/league_window.h"
#include "content/menus/achievements_list.h"
#include "content/menus/event_tracking.h"
#include "content/menus/garage_prompts.h"
#include "content/menus/ranking_window.h"
#include "content/menus/video_offers.h"
#include "content/paint/paint_menu.h"
#include "content/ride/ride_spawner.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/bike/sound/sound1.h"
#include "game/common/ranges.h"
#include "game/garage/names.h"
#include "game/garage/showroom/rendercamera.h"
#include "game/menus/cointimer.h"
#include "game/ride/bikespawn.h"

namespace ks::content {

namespace {

/// The sound board's clips, made on the first garage visit of a run.
struct GarageSounds {
    std::vector<ClipPtr> board;
};

// Clips are made only while the list is empty, so later visits reuse them. `board[i]` belongs to
// row i of `boardClips()`, whose `clip` is a pointer to the `sound1` field to fill, so that table
// must keep its order between visits.
void soundBoard(World& world, GarageSounds& sounds) {
    if (sounds.board.empty())
        for (const BoardClip& b : boardClips())
            sounds.board.push_back(makeClip(b.name, b.recipe));
    auto& source = world.create(std::string(garage::kSoundBoard)).addComponent<AudioSource>();
    auto& board = source.object().addComponent<sound1>();
    for (size_t i = 0; i < boardClips().size(); ++i)
        board.*(boardClips()[i].clip) = sounds.board[i];
}

/// The celebration of a payout: a shower of coins in front of the camera.
void coinShower(World& world, const BikePaint& paint, Object& camera) {
    Object& iap = place(world, "iapcamera2", &camera.transform(), Vec3(0));
    place(world, "glow", &iap.transform(), Vec3(0)).setActive(false);
    // Being children of the camera, the coins stay 1.4 above and 2.5 ahead of it however the view
    // turns.
    Object& parent = place(world, "coinefektiparent", &camera.transform(), Vec3(0, 1.4f, 2.5f));
    parent.addComponent<cointimer>();
    Object& coins = place(world, "coinshower", &parent.transform(), Vec3(0), Vec3(90, 0, 0));
    auto& p = coins.addComponent<ParticleSystem>();
    // 80 coins a second living 1.2 seconds each keep about 96 in the air.
    p.rate = 80.0f;
    p.startLifetime = 1.2f;
    p.startSpeed = 2.0f;
    p.startSize = 0.06f;
    p.spreadAngle = 40.0f;
    p.startColour = Vec4(1.0f, 0.82f, 0.2f, 1);
    p.material = paint.flame;
    coins.setActive(false);
}

// `coins` here is the canvas's object, not the particle shower. The template names come from the
// same index, so entry i shows bike i.
void showroom(Object& place, Object& pivot, Object& camera, Object& coins) {
    auto& r = place.addComponent<rendercamera>();
    r.coinobject = Handle<Object>(coins);
    r.camera = Handle<Camera>(camera.requireComponent<Camera>());
    r.camerapivot = Handle<Object>(pivot);
    for (int i = 0; i < kBikeCount; ++i)
        r.mopoTemplates[static_cast<std::size_t>(i)] = garageModelName(i);
}

// The canvas comes first because the video offers attach to it. The room must precede the ladder,
// which looks up "renderplace", and the slider panel and coin shower, which need its camera.
void buildGarage(World& world, const BikePaint& paint, GarageSounds& sounds) {
    GarageCanvas canvas = buildGarageCanvas(world, paint);
    addGarageVideoOffers(world, canvas.canvas.transform());
    buildLeagueWindow(world);
    ShowroomRoom room = buildShowroomRoom(world);
    buildLadder(world, paint);
    buildRankingWindow(world);
    buildSliderPanel(world, room.camera);
    buildPaletteColours(world, paint);
    coinShower(world, paint, room.camera);
    soundBoard(world, sounds);
    setUpBikeSpawner(world, paint, nullptr, false);
    // The spawner is looked up by name, so this has to follow `setUpBikeSpawner`.
    auto& spawner = world.require(garage::kBikeSpawn).requireComponent<bikespawn>();
    spawner.coinprefab = "coinprefab";
    spawner.coinprefab2 = "coinprefab2";
    buildAchievementsList(world);
    addRewardPopup(world);
    addEventTracker(world, kGarageEventControls);
    // Last: the showroom's start reads what the other start hooks have set up.
    showroom(room.renderplace, room.camerapivot, room.camera, canvas.coins);
}

} // namespace

void registerGarageScene(World& world, std::shared_ptr<const BikePaint> paint) {
    registerGarageBikeModels(world, paint);
    registerSocialPopup(world);
    // Created here rather than in the build, and shared with the callback, so the clips survive
    // from one visit to the next.
    auto sounds = std::make_shared<GarageSounds>();
    world.registerScene(kGarageScene, "garage",
                        [paint, sounds](World& w) { buildGarage(w, *paint, *sounds); });
}

} // namespace ks::content

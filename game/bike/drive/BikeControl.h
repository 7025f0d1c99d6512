#pragma once
// The player's bike on "mopo": its state, the set-up from the saved game and the drive physics that
// turn the ride's buttons into forces on the rigid body and its two wheel colliders.
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace ks {

class AudioSource;
class Image;
class Light;
class ParticleSystem;
class Rigidbody;
class Sprite;
class Text;
class sound1;
class WheelCollider;
struct WheelHit;

/// One kind of ground the wheels roll on, found by its collider's tag.
struct HitGround {
    std::string tag = "street";
    /// Rolling on it makes the rolling particles and sound.
    bool grounded = false;
    /// Skid or spin sound, and the rolling sound.
    ClipPtr brakeSound;
    ClipPtr groundSound;
    /// Start colour of the wheel particles on it.
    Vec4 brakeColor{1, 1, 1, 1};
};

/// The bike model's tuning, set on each model; the defaults apply where a model sets nothing.
struct BikeSetting {
    bool showNormalGizmos = false;
    std::vector<HitGround> hitGround;
    /// Rider position; the camera reads it.
    Handle<Object> bikerMan;
    /// Camera views; the camera reads them.
    std::vector<Handle<Object>> cameraSwitchView;
    /// The visual body, pitched by the wheelie.
    Handle<Object> MainBody;
    /// The handlebar; may be absent.
    Handle<Object> bikeSteer;
    float maxWheelie = 40.0f;
    float speedWheelie = 30.0f;
    /// Slip the rear wheel is driven towards in a burnout.
    float slipBrake = 3.0f;
    float springs = 35000.0f;
    /// Not read: the damper comes from the saved suspension level.
    float dampers = 4000.0f;
    float bikePower = 120.0f;
    float shiftPower = 150.0f;
    float brakePower = 8000.0f;
    Vec3 shiftCentre{0.0f, -0.6f, 0.0f};
    float maxSteerAngle = 30.0f;
    float maxTurn = 1.5f;
    float shiftDownRPM = 1500.0f;
    float shiftUpRPM = 4000.0f;
    float idleRPM = 700.0f;
    float stiffness = 1.0f;
    bool automaticGear = true;
    /// Ratio by gear number; gear 0 is reverse.
    std::vector<float> gears{-10.0f, 9.0f, 6.0f, 4.5f, 3.0f, 2.5f};
    float LimitBackwardSpeed = 60.0f;
    float LimitForwardSpeed = 220.0f;
};

/// Size and travel of both wheel colliders.
struct WheelSetting {
    float Radius = 0.3f;
    float Weight = 1000.0f;
    /// Suspension distance, and the axles' travel above and below their rest height.
    float Distance = 0.2f;
};

/// The wheel models and the axle ends that follow the suspension.
struct ConnectWheel {
    Handle<Object> wheelFront;
    Handle<Object> wheelBack;
    Handle<Object> AxleFront;
    Handle<Object> AxleBack;
};

struct BikeWheels {
    ConnectWheel wheels;
    WheelSetting setting;
};

/// One wheel as the bike drives it, built at wake (0 front, 1 rear).
struct WheelComponent {
    Handle<Object> wheel;
    Handle<Object> axle;
    Handle<WheelCollider> collider;
    /// The axle's local position at set-up.
    Vec3 startPos{0, 0, 0};
    /// The wheel model's spin angle, degrees.
    float rotation = 0.0f;
    float maxSteer = 0.0f;
    bool drive = false;
    /// The collider object's local height (kept, not read).
    float pos_y = 0.0f;
};

struct BikeSounds {
    Handle<AudioSource> IdleEngine;
    Handle<AudioSource> LowEngine;
    Handle<AudioSource> HighEngine;
    Handle<AudioSource> lowCrash;
    Handle<AudioSource> nitro;
    Handle<AudioSource> switchGear;
};

struct BikeParticles {
    /// Template name of the wheel particles; empty when the model has none.
    std::string brakeParticlePrefab;
    Handle<ParticleSystem> shiftParticle1;
    /// The nitro flame.
    Handle<ParticleSystem> shiftParticle2;
};

struct BikeLights {
    std::vector<Handle<Light>> brakeLights;
};

class BikeControl : public Component {
public:
    KS_COMPONENT(BikeControl)

    enum class ControlMode { simple, touch };

    ControlMode controlMode = ControlMode::simple;
    BikeSetting bikeSetting;
    BikeWheels bikeWheels;
    BikeSounds bikeSounds;
    BikeParticles bikeParticles;
    BikeLights bikeLights;

    // Inputs, written by the buttons, the pause and the modes.
    float accelFwd = 0.0f;
    float accelBack = 0.0f;
    float nos = 0.0f;
    bool shift = false;
    float steer = 0.0f;
    float steer2 = 0.0f;
    int alko = 0;
    int racing = 0;
    float startrpm = 0.0f;
    int ready = 0;
    bool crash = false;
    int olipaussil = 0;
    float wheelieoli = 0.0f;

    // Derived each frame or step.
    bool brake = false;
    float accel = 0.0f;
    float speed = 0.0f;
    float slip = 0.0f;
    float w_rotate = 0.0f;
    bool shifting = false;
    float curTorque = 100.0f;
    float MotorRotation = 0.0f;
    Quat SteerRotation{1, 0, 0, 0};
    float flipRotate = 0.0f;
    /// The visual body's rotation and the upright correction of the last frame.
    Quat deltaRotation1{1, 0, 0, 0};
    Quat deltaRotation2{1, 0, 0, 0};
    std::array<Handle<Object>, 4> Particle;

    // Engine, gearbox and nitro.
    int currentGear = 0;
    bool NeutralGear = false;
    float shiftDelay = 0.0f;
    float shiftTime = 0.0f;
    float motorRPM = 0.0f;
    float wantedRPM = 0.0f;
    float Pitch = 0.0f;
    float PitchDelay = 0.0f;
    std::array<float, 22> efficiencyTable{0.6f,  0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f,
                                          1.0f,  0.95f, 0.8f, 0.7f,  0.6f, 0.5f,  0.45f, 0.4f,
                                          0.36f, 0.33f, 0.3f, 0.2f,  0.1f, 0.05f};
    float efficiencyTableStep = 250.0f;
    float nosmaara = 100.0f;
    float noslaskuri = 1.0f;
    float nossuutin = 1.0f;
    int nospotku = 1;

    // Wheelie and scoring.
    float Wheelie = 0.0f;
    float mytime = 0.0f;
    float mytimetail = 0.0f;
    float myrecord = 0.0f;
    float totalwheelies = 0.0f;
    int tailtoground = 0;
    int eturengasoliylhaal = 0;
    int coins = 0;
    int fastestspeed = 0;
    int maxspeed = 10;

    // Launch and wear.
    float rengasluku = 0.0f;
    float dura = 100.0f;
    float motorprosentt = 100.0f;
    float motorprosentt2 = 100.0f;
    float camshaftmaara = 0.0f;
    float paukkuitimer = 0.0f;
    int grip = 100;
    int wheeliearvo = 50;
    int suttaa = 0;
    int created = 0;
    int paukkui = 0;

    // Set-up values.
    int mopo = 0;
    int maa = 0;
    int ismanual = 0;
    int speedarvo = 60;
    int alkupspeedarvo = 1;
    int acc = 50;
    float paussitimer = 0.0f;

    // Objects.
    Handle<Rigidbody> myRigidbody;
    std::array<WheelComponent, 2> wheels;
    Handle<Object> rengasneedle;
    Handle<Image> warninglight;
    Handle<Text> motorprosent;
    Handle<Text> currentwheelie;
    Handle<Object> bikespawn;
    Handle<Object> playerr;
    Handle<Object> tuli;
    /// Pop-up template of the launch verdicts, set on the model.
    std::string coinprefab;
    /// Lit and unlit engine warning lamp, set on the model.
    std::shared_ptr<const Sprite> lighton;
    std::shared_ptr<const Sprite> lightoff;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    /// Takes the bike's statistics and per-bike tuning from the saved game.
    void laskearvoo();
    /// Starts the deferred look-up of the ride objects (1 s of game time).
    void findparts2();
    /// Builds the wheel collider of one wheel model on a new child of the bike.
    WheelComponent SetWheelComponent(Object& wheel, Object& axle, bool drive, float maxSteer, float pos_y);
    /// One gear up or down, unless a shift is locked out.
    void ShiftUp();
    void ShiftDown();
    /// The manual shift-up button.
    void changegearnow();
    /// Hides the shift-up button at the top gear.
    void checkgears();
    /// The start's release: shows the shift-up button in manual mode.
    void alko1();
    /// Backfire.
    void paukkuu();

private:
    Routine findParts();
    // Set-up.
    void buildWheels();
    void findRideObjects();
    void readSavedGame();
    void firstRideKeys();
    void readStatistics();
    void readNitro();
    void placeButtons();
    void readDurability();

    void tuneWheelCollider(WheelCollider& c, int suspensionLevel);

    // Frame.
    void tyreNeedleAndEngineText();
    void headingLock();
    void brakeFlag();
    void lean();
    void bodyPose();
    void flipAndCap();
    void fallCheck();
    void wheelieGrowth();
    void pitchBody();
    void speedRecords();

    // Fixed step.
    void backfireCoolDown();
    void heldAtStartLine();
    void engineFailure();
    void pauseGrace();
    void nitroStep();
    void forwardPush();
    void measureSpeed();
    void tailAndWheelieScore();
    void forgetStunts();
    void tailScratch();
    void wheelieCrash();
    void wheelieMetres();
    void wheelieEnd();
    void centreOfMass();
    void inputs();
    void launchAndWheelspin();
    void launchVerdicts();
    void wheelspinRule();
    void wheelieAssist();
    void automaticGearbox();
    void wantedEngineSpeed();
    void wheelWork();
    void engineSpeed();
    void tyreHeating();
    void burnoutSmoke();
    void motorTorque();
    void engineSound();

    // Per wheel.
    void wheelStep(int index, WheelComponent& w);
    float engineFeedback(const WheelComponent& w) const;
    void crashSwitch(WheelComponent& w);
    void brakesAndSlip(int index, WheelComponent& w);
    void brakingBlock(WheelComponent& w);
    void rearFriction(WheelComponent& w);
    void leanFlag();
    void spinWheel(WheelComponent& w);
    void groundContact(int index, WheelComponent& w, const WheelHit& hit, Vec3& axlePos);
    void wheelParticles(int index, WheelComponent& w, const WheelHit& hit);
    Object& wheelParticle(int index, WheelComponent& w);
    void wheelspinOrClear(int index, WheelComponent& w, ParticleSystem& ps, AudioSource& sound);
    bool surface(const WheelHit& hit, ParticleSystem& ps, AudioSource& sound);
    void groundSoundAndDust(int index, const WheelHit& hit, bool rolling, ParticleSystem& ps,
                            AudioSource& sound);
    static void playIfQuiet(AudioSource& sound);
    void airborne(int index, WheelComponent& w, Vec3& axlePos);
    void setSkidmarks(WheelComponent& w, bool on);

    // Contacts.
    void crashSoundAndObstacles(const Collision& collision);
    void finishLine(Collider& trigger);
    void lavaContact(Collider& trigger);
    void backfire();

    // Calls out: the rider and the sound board of this folder by their typed members, the rest by name.
    void crashRider();
    sound1& soundBoard() const;
    /// Adds `amount` to the saved "coins" and keeps the new balance in `coins`.
    void payCoins(int amount);
    /// Shows `amount` with one of the spawner's pop-ups ("spawncoins", "spawnstuntcoins5").
    void coinPopup(const char* method, float amount);
    /// A launch verdict's pop-up at the canvas anchor `place`.
    void verdictPopup(const char* place, const std::string& message);

    float ratio(int gear) const;
    void driveWheel(WheelCollider& c, float torque);
    int gearCount() const { return static_cast<int>(bikeSetting.gears.size()); }
    float wheelFeedback_ = 0.0f;
    /// The engine percentage as last written out, formatted again only when it changes.
    float shownMotorPercent_ = std::numeric_limits<float>::quiet_NaN();
    std::string shownMotorText_;
    /// The finish line counts once per bike, and a bike lives for one heat.
    bool finished_ = false;
    /// Set for good once the crash entry has run: `crash` itself lasts one frame, but a bike whose
    /// rider has fallen keeps its thrown wheels solid and scores no more.
    bool riderDown_ = false;
    void noteCrash() { riderDown_ = riderDown_ || crash; }
};

} // namespace ks

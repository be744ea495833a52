// The collection scene: the row of statues on their stands, the camera rig that glides along
// it, the landing puffs and the confetti, and the collection screen with its counters.
#include <algorithm>
#include <string>

#include "engine/render_scene/mesh_renderer.h"
#include "engine/render_scene/scene_render_module.h"
#include "game/collection/camera_collection.h"
#include "game/collection/collection.h"
#include "game/collection/statue.h"
#include "game/core/fx_play.h"
#include "game/core/game_manager.h"
#include "game/core/main_camera.h"
#include "game/core/particle_effect.h"
#include "game/core/pool_collection.h"
#include "game/scenes/currency_widgets.h"
#include "game/scenes/scenes.h"
#include "game/ui/form_collection.h"
#include "game/ui/meta_widgets.h"
#include "game/ui/scene_controller.h"
#include "game/ui/statue_progress_bar.h"
#include "game/ui/ui_text.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

using namespace widgets;

// The stand's height, the padlock's position and the figure's base all derive from this, so they
// move together.
constexpr float kStandHeight = 0.5f;  // world units
constexpr float kCameraBack = 5.6f;   // the camera's distance in front of the row
constexpr float kCameraPitch = 9.0f;  // degrees, looking down at the figures
constexpr float kBlockFill = 0.94f;   // a block's share of its cell: thin joints show
constexpr Color kInk = Color::Hex(0x5a3d1e);

// Position and scale are local to the parent. The scale would also stretch anything placed under
// the new object, which is why the builders below group their meshes under unscaled empty objects.
GameObject* Mesh(const std::string& name, Transform* parent, MeshKind kind, Vector3 position,
                 Vector3 scale, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalScale(scale);
    auto* mesh = go->AddComponent<MeshRenderer>();
    mesh->mesh = kind;
    mesh->color = color;
    return go;
}

// Colours the sky, ground and fog for this scene. Without a current render module there is nothing
// to set and it returns.
void ApplyCollectionEnvironment() {
    SceneRenderModule* render = SceneRenderModule::Current();
    if (!render)
        return;
    Environment& env = render->drawList().environment;
    // Back to the defaults first, so that no value left by an earlier scene survives in a field
    // not set below.
    env = Environment{};
    env.skyZenith = Color::Hex(0x6aa8e8);
    env.skyHorizon = Color::Hex(0xf6e7c8);
    env.groundColor = Color::Hex(0x9fc46a);
    env.fogStart = 30;
    env.fogEnd = 90;
}

// A padlock on the stand of a statue nobody has started.
GameObject* Lock(Transform* parent) {
    GameObject* lock = GameObject::Create("obj_lock", parent);
    // The body's centre is at 1.1, above the stand's top at 0.5. The parts overlap a little so no
    // gap shows: the body ends 0.325 above this centre, while the shackle's sides start at 0.275.
    lock->transform().SetLocalPosition({0, kStandHeight + 0.6f, 0});
    Mesh("Body", &lock->transform(), MeshKind::Cube, {0, 0, 0}, {0.8f, 0.65f, 0.3f},
         Color::Hex(0xf1c40f));
    Mesh("ShackleL", &lock->transform(), MeshKind::Cube, {-0.25f, 0.5f, 0}, {0.12f, 0.45f, 0.12f},
         Color::Hex(0x95a5a6));
    Mesh("ShackleR", &lock->transform(), MeshKind::Cube, {0.25f, 0.5f, 0}, {0.12f, 0.45f, 0.12f},
         Color::Hex(0x95a5a6));
    Mesh("ShackleTop", &lock->transform(), MeshKind::Cube, {0, 0.72f, 0}, {0.62f, 0.12f, 0.12f},
         Color::Hex(0x95a5a6));
    // Set on the -z face, the side the camera looks from. It stands out 0.03 from the body, so the
    // two faces do not coincide and flicker.
    Mesh("Keyhole", &lock->transform(), MeshKind::Cube, {0, -0.05f, -0.16f}, {0.12f, 0.25f, 0.04f},
         kInk);
    return lock;
}

// Builds one statue at its place in the row: stand, padlock, then the figure block by block. The
// index counts from 0 and the id from 1, so with a spacing of 4 the third statue has index 2, id 3
// and stands at x 8.
Statue* BuildStatue(const StatueDefinition& def, int index, float spacing) {
    GameObject* root = GameObject::Create("Statue_" + std::to_string(index + 1));
    root->transform().SetPosition({spacing * static_cast<float>(index), 0, 0});
    auto* statue = root->AddComponent<Statue>();
    statue->idStatue = index + 1;
    statue->maxProgress = def.maxProgress;
    statue->zoomCam = def.zoomCam;
    statue->camY = def.camY;
    statue->blockStartY = def.blockStartY;
    statue->titleTextId = def.name;
    // With a cylinder mesh two units tall, a y scale of half the height and a centre at half the
    // height fill exactly 0 to kStandHeight.
    Mesh("Stand", &root->transform(), MeshKind::Cylinder, {0, kStandHeight * 0.5f, 0},
         {2.6f, kStandHeight * 0.5f, 2.6f}, Color::Hex(0xd8cdb8));
    Mesh("StandTop", &root->transform(), MeshKind::Cylinder, {0, kStandHeight + 0.02f, 0},
         {2.3f, 0.03f, 2.3f}, Color::Hex(0xbfb39b));
    statue->obj_lock = Lock(&root->transform());

    // The figure's origin is the top of the stand. The half turn makes its +z side face the
    // camera, which stands at -z; it also swaps left and right, so a block at +x in the data ends
    // up at -x in the world.
    GameObject* figure = GameObject::Create("obj_Statue", &root->transform());
    figure->transform().SetLocalPosition({0, kStandHeight, 0});
    figure->transform().SetLocalEulerAngles({0, 180, 0});
    statue->obj_Statue = figure;

    // Centre the figure on its stand: the middle of its cells in x and z, its lowest cell on
    // the stand.
    int minX = 1 << 20, maxX = -(1 << 20), minY = 1 << 20, minZ = 1 << 20, maxZ = -(1 << 20);
    // First pass: the bounds are taken over all parts together, so each part keeps its place
    // relative to the others. The huge starting values give way to the first real cell. A statue
    // without blocks leaves them as they are, but their sums are 0 and the second pass then places
    // nothing.
    for (const StatueBodyPart& part : def.bodyParts)
        for (const StatueBlock& b : Blocks(part)) {
            minX = std::min(minX, b.x), maxX = std::max(maxX, b.x);
            minY = std::min(minY, b.y);
            minZ = std::min(minZ, b.z), maxZ = std::max(maxZ, b.z);
        }
    const float s = def.blockSize;
    // The middle may fall between two cells: with cells from -2 to 3 it is 0.5, and the outermost
    // blocks land 2.5 block sizes either side of the stand's axis.
    const float cx = (static_cast<float>(minX + maxX)) * 0.5f;
    const float cz = (static_cast<float>(minZ + maxZ)) * 0.5f;
    // Second pass: one empty object per part, holding that part's blocks. statue->bodyParts keeps
    // the order of the definition.
    for (const StatueBodyPart& part : def.bodyParts) {
        GameObject* body = GameObject::Create(part.name, &figure->transform());
        statue->bodyParts.emplace_back(body);
        const Color base = Color::Hex(part.color);
        for (const StatueBlock& b : Blocks(part)) {
            // Neighbouring blocks differ a shade, so the figure reads as built of bricks.
            const bool odd = ((b.x + b.y + b.z) & 1) != 0;
            // Cells that share a face differ by 1 in one coordinate, so their sums differ in
            // parity and the shades alternate like a chessboard. The lowest bit gives the right
            // parity for negative sums too.
            const Color c = odd ? Color{base.r * 0.92f, base.g * 0.92f, base.b * 0.92f, 1} : base;
            // In y the half cell lifts the centre of the lowest row so that its cell rests on the
            // stand. In x and z no half is needed, as cx and cz are middles of cell centres. With
            // a block size of 0.2 the lowest centre is at 0.1 and a cube is 0.188 wide, leaving a
            // joint of 0.012.
            Mesh("Block", &body->transform(), MeshKind::Cube,
                 {(static_cast<float>(b.x) - cx) * s, (static_cast<float>(b.y - minY) + 0.5f) * s,
                  (static_cast<float>(b.z) - cz) * s},
                 {s * kBlockFill, s * kBlockFill, s * kBlockFill}, c);
        }
    }
    // Comes last, when all parts and their blocks exist; a call any earlier would find the statue
    // incomplete.
    statue->GetAllParts();
    return statue;
}

// The landing puff of a block and the confetti of a finished statue.
void BuildEffects(Collection& collection) {
    auto* pool = GameObject::Create("PoolCollection")->AddComponent<PoolCollection>();
    pool->amountStart = 12;
    pool->prefab = Prefab{"LandingPuff", [](Transform* parent) {
                              GameObject* go = GameObject::Create("LandingPuff", parent);
                              auto* fx = go->AddComponent<ParticleEffect>();
                              // Room for the whole burst of 6, with two to spare.
                              fx->capacity = 8;
                              fx->settings.count = 6;
                              fx->settings.spreadDegrees = 80;
                              fx->settings.speedMin = 0.6f;
                              fx->settings.speedMax = 1.4f;
                              fx->settings.lifeMin = 0.2f;
                              fx->settings.lifeMax = 0.4f;
                              fx->settings.sizeStart = 0.12f;
                              fx->settings.gravity = {0, -2, 0};
                              fx->settings.colorStart = Color::Hex(0xf3e6cf);
                              fx->settings.colorEnd = Color::Hex(0xf3e6cf).WithAlpha(0);
                              auto* play = go->AddComponent<FxPlay>();
                              play->ps.emplace_back(fx);
                              play->isReturnPool = true;
                              // Longer than the longest particle life of 0.4, so the puff has
                              // faded out before its object goes back to the pool. Lengthen this
                              // along with lifeMax.
                              play->timeReturn = 0.5f;
                              return go;
                          }};
    // A single emitter, not pooled, handed to the collection at the end. It starts out above x 0,
    // where the first statue stands.
    GameObject* confetti = GameObject::Create("Confetti");
    confetti->transform().SetPosition({0, 3.5f, -0.5f});
    auto* fx = confetti->AddComponent<ParticleEffect>();
    // Equal to the count below, so the whole burst fits; raise both together.
    fx->capacity = 120;
    fx->settings.count = 120;
    fx->settings.spreadDegrees = 70;
    fx->settings.speedMin = 3;
    fx->settings.speedMax = 7;
    fx->settings.lifeMin = 1.2f;
    fx->settings.lifeMax = 2.2f;
    fx->settings.sizeStart = 0.16f;
    fx->settings.sizeEnd = 0.1f;
    fx->settings.gravity = {0, -4, 0};
    fx->settings.drag = 0.6f;
    fx->settings.spinDegreesPerSecond = 360;
    fx->settings.colorStart = Color::Hex(0xff5e7e);
    fx->settings.colorEnd = Color::Hex(0xffd54f);
    collection.confetti = fx;
}

// Makes an empty rig and hangs the scene's existing camera under it, so that moving the rig
// carries the camera along the row at a fixed height, distance and tilt. The scene must already
// hold an object with a MainCamera: without one the rig is still returned, but its cam stays
// unset. With several, the first is taken.
CameraCollection* BuildCameraRig(SceneGraph& scene, float spdMove) {
    GameObject* rig = GameObject::Create("CameraCollection");
    auto* cameraRig = rig->AddComponent<CameraCollection>();
    cameraRig->spdMove = spdMove;
    for (const auto& object : scene.objects())
        if (object->GetComponent<MainCamera>()) {
            object->transform().SetParent(&rig->transform(), false);
            // From 2.9 up and 5.6 back, a tilt of 9 degrees drops the line of sight by about 0.9,
            // so the middle of the view meets the row at a height of about 2.
            object->transform().SetLocalPosition({0, 2.9f, -kCameraBack});
            object->transform().SetLocalEulerAngles({kCameraPitch, 0, 0});
            cameraRig->cam = object.get();
            break;
        }
    return cameraRig;
}

// A radius of half the height makes a circle only when width and height are equal, as with the 150
// by 150 arrows; a wider place gives a pill.
Button* RoundButton(const std::string& name, Transform* parent, Place place, Color color,
                    const std::string& glyph, float size) {
    Button* b = ButtonWithLabel(name, parent, place, color, glyph, size);
    if (auto* face = b->GetComponent<Image>())
        face->cornerRadius = place.size.y * 0.5f;
    return b;
}

// Lays out the collection screen and stores in the form the objects it will update or show and
// hide. The collection's statues must be in place beforehand, because the progress bars are made
// from them.
void BuildForm(SceneController& controller, Collection& collection, FormCollection& form) {
    Transform* t = &form.transform();
    // The band leaves the top-left corner to the back button.
    Image* title = Box("TitleBand", t, Place::At({0.5f, 1}, {0, -240}, {480, 110}),
                       Color::Black().WithAlpha(0.45f), 55);
    Text* titleText = Label("txt_Title", &title->transform(), Place::Fill(),
                            UiText("collection_title"), 60, Color::White(), true);
    titleText->outlineWidth = 3;
    // The rows below the title are stacked by hand, measured down from the top edge: the name
    // spans 310 to 390, the share 400 to 470 and the bar 495 to 565. Making one taller means
    // moving those under it.
    form.txt_StatueName = Label("txt_StatueName", t, Place::At({0.5f, 1}, {0, -350}, {700, 80}), "",
                                52, Color::White(), true);
    form.txt_StatueName->outlineWidth = 4;
    form.txt_StatueName->outlineColor = kInk;

    Button* back = IconButton("Btn_Back", t, Place::At({0, 1}, {165, -240}, {270, 110}),
                              Color::Hex(0x34495e), Icon::Back, UiText("collection_back"), 38);
    // The listener keeps a plain pointer to the form. The button sits under the form's own object,
    // so it belongs to the same tree as its target.
    back->onClick.AddListener([f = &form] { f->Btn_Back(); });
    form.obj_BtnBack = &back->gameObject();

    Button* left = RoundButton("Btn_Left", t, Place::At({0, 0.5f}, {110, 120}, {150, 150}),
                               Color::Hex(0x2d6cdf), "\u25c0", 70);
    left->onClick.AddListener([f = &form] { f->Btn_Left(); });
    form.obj_BtnLeft = &left->gameObject();
    Button* right = RoundButton("Btn_Right", t, Place::At({1, 0.5f}, {-110, 120}, {150, 150}),
                                Color::Hex(0x2d6cdf), "\u25b6", 70);
    right->onClick.AddListener([f = &form] { f->Btn_Right(); });
    form.obj_BtnRight = &right->gameObject();

    // One progress bar per statue, in the same place; the current statue's shows. Bar and share
    // sit under the statue's name, in the sky, where no statue grows into them.
    for (const Weak<Statue>& s : collection.statues) {
        // A statue that no longer exists gets no bar, so form.progressBars follows the order of
        // the statues still there.
        Statue* statue = s.Get();
        if (!statue)
            continue;
        Image* track =
            Box("StatueProgressBar_" + std::to_string(statue->idStatue), t,
                Place::At({0.5f, 1}, {0, -530}, {720, 70}), Color::Black().WithAlpha(0.5f), 35);
        track->outlineWidth = 5;
        track->outlineColor = Color::White();
        auto* bar = track->gameObject().AddComponent<StatueProgressBar>();
        // The fill leaves a margin of 8 on every side of the 720 by 70 track: 8 + 704 + 8 and 8 +
        // 54 + 8. Anchor and pivot are both at the left middle, so the left end stays put when the
        // fill's width or x scale changes.
        Place fillPlace{{0, 0.5f}, {0, 0.5f}, {8, 0}, {704, 54}, {0, 0.5f}};
        Image* fill = Box("main", &track->transform(), fillPlace, Color::Hex(0xf39c12), 27);
        bar->main = &fill->gameObject();
        BrickIcon(&track->transform(), Place::At({0, 0.5f}, {-10, 0}, {90, 70}));
        // The two labels meet near the centre of the bar, this one aligned right and the next one
        // left. A count of 12 and a maximum of "/40" thus read as one "12/40", however many digits
        // either has.
        Text* progress =
            Label("txtProgress", &track->transform(), Place::At({0.5f, 0.5f}, {-82, 0}, {160, 64}),
                  "0", 46, Color::White(), true);
        progress->alignment = TextAnchor::MiddleRight;
        progress->outlineWidth = 3;
        Text* max =
            Label("txtMaxProgress", &track->transform(),
                  Place::At({0.5f, 0.5f}, {80, 0}, {160, 64}), "/0", 46, Color::White(), true);
        max->alignment = TextAnchor::MiddleLeft;
        max->outlineWidth = 3;
        bar->txtProgress = progress;
        bar->txtMaxProgress = max;
        // Linked only once the fill and both labels are set, so that the bar has everything it
        // shows when it meets its statue.
        bar->Link(*statue);
        form.progressBars.emplace_back(bar);
    }
    Text* percent = Label("txt_progress", t, Place::At({0.5f, 1}, {0, -435}, {700, 70}), "", 46,
                          Color::White(), true);
    percent->outlineWidth = 4;
    percent->outlineColor = kInk;
    form.txt_progress = percent;

    // Build and the offer of more bricks stand side by side: centres 220 either side of the middle
    // and widths of 400 leave a gap of 40.
    Button* build = IconButton("Btn_Build", t, Place::At({0.5f, 0}, {-220, 240}, {400, 170}),
                               Color::Hex(0x3cb44b), Icon::Hammer, UiText("collection_build"), 64);
    build->onClick.AddListener([f = &form] { f->Btn_Build(); });
    form.obj_btnBuild = &build->gameObject();
    Button* more =
        ButtonWithLabel("Btn_GetMoreBricks", t, Place::At({0.5f, 0}, {220, 240}, {400, 170}),
                        Color::Hex(0xe67e22), "+ 10", 64);
    // The button's own label, moved 40 to the right to make room for the brick icon at the left
    // edge.
    Text* moreText = more->gameObject().GetComponentInChildren<Text>();
    if (auto* rect = moreText->GetComponent<RectTransform>())
        rect->SetAnchoredPosition({40, 0});
    form.txt_btnGetMoreBricks = moreText;
    BrickIcon(&more->transform(), Place::At({0, 0.5f}, {80, 0}, {90, 70}));
    IconImage("AdBadge", &more->transform(), Place::At({1, 1}, {-20, -10}, {76, 76}), Icon::Ad);
    more->onClick.AddListener([f = &form] { f->Btn_GetMoreBricks(); });
    form.obj_btnGetMoreBricks = &more->gameObject();
    // Both start hidden; they appear only once something activates them through the pointers kept
    // in the form.
    build->gameObject().SetActive(false);
    more->gameObject().SetActive(false);
    (void)controller;
}

}  // namespace

// Builds in order of dependence: the controller with its canvases, the statues, the camera rig and
// effects that the collection points to, and last the screen, which reads the statues and hangs
// under the controller's form canvas. The main camera must already be in the scene.
void BuildCollectionScene(SceneGraph& scene) {
    SceneController* controller = BuildSceneController("SceneController");
    controller->isCollection = true;
    ApplyCollectionEnvironment();

    const GameManager* gm = GameManager::TryGet();
    // Stands in when there is no game manager or no statue data: the row is then empty, but the
    // rig and the screen are still built. It is a named local because data may refer to it until
    // the function ends.
    const StatueData empty;
    const StatueData& data = gm && gm->statuesData ? *gm->statuesData : empty;

    // The manager first: the screen subscribes to it when it wakes.
    GameObject* manager = GameObject::Create("Collection");
    auto* collection = manager->AddComponent<Collection>();
    for (std::size_t i = 0; i < data.statues.size(); ++i)
        collection->statues.emplace_back(
            BuildStatue(data.statues[i], static_cast<int>(i), data.spacing));
    collection->cameraCollection = BuildCameraRig(scene, data.spdMove);
    BuildEffects(*collection);

    GameObject* formObject =
        Panel("FormCollection", &controller->canvasForm->transform(), Place::Fill());
    // Its buttons and counters hug the window's edges: they keep inside the safe area.
    formObject->GetComponent<RectTransform>()->fitSafeArea = true;
    controller->formCollection = formObject;
    auto* form = formObject->AddComponent<FormCollection>();
    BuildCurrencyCounters(*controller, &formObject->transform());
    BuildForm(*controller, *collection, *form);
}

}  // namespace legion

#include "game/ui/victory_celebration.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/palette.h"
#include "game/ui/widgets.h"

namespace legion {

namespace {

constexpr float kGravity = 900;  // reference units per second², a light paper's fall
constexpr float kPieceWidth = 22, kPieceHeight = 34;
// The star glyph's font size as a share of its box: DejaVu's star is about as wide as 0.84 em and
// its line 1.16 em tall, so this fills the box without overflowing it.
constexpr float kStarGlyph = 0.84f;
constexpr Color kConfettiColours[] = {Color::Hex(0xff5e57), Color::Hex(0xffc83d),
                                      Color::Hex(0x3ddc84), Color::Hex(0x2d8cf0),
                                      Color::Hex(0xbe2edd), Color::Hex(0xffffff)};

// A gold five-pointed star: the font's own star glyph, outlined in dark gold so it reads on the
// panel's light title band and over the confetti alike. `size` is the star's box (reference
// units); the glyph fills it.
GameObject* Star(Transform& parent, Vector2 at, float size) {
    using namespace widgets;
    GameObject* star = Panel("Star", &parent, Place::At({0.5f, 1}, at, {size, size}));
    Text* glyph = Label("Glyph", &star->transform(), Place::Fill(), "\u2605", size * kStarGlyph,
                        palette::kCoin, true);
    glyph->raycastTarget = false;
    glyph->wrap = false;
    glyph->outlineWidth = size * 0.05f;
    glyph->outlineColor = Color::Hex(0x8a5a00);
    star->SetActive(false);
    return star;
}

}  // namespace

float VictoryCelebration::Random01() {
    // A small generator of its own: the cheer draws nothing from the game's random stream.
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void VictoryCelebration::Play() {
    Stop();
    TweenManager& tweens = TweenManager::Current();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        GameObject* star = stars[i].Get();
        if (!star)
            continue;
        star->SetActive(true);
        star->transform().SetLocalScale(Vector3::Zero());
        starTweens_[i] = tweens.Scale(star->transform(), 1.0f, kStarPopSeconds)
                             .SetEase(Ease::OutBack)
                             .SetDelay(kStarInterval * static_cast<float>(i + 1))
                             .SetUpdate(true);
    }
    const RectTransform* area = layer.Get();
    const Vector2 size = area ? area->size() : Vector2(1080, 1920);
    pieces_.resize(confetti.size());
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        Piece& p = pieces_[i];
        p.x = Random01() * size.x;
        p.y = -kPieceHeight - Random01() * 200;
        p.vx = (Random01() - 0.5f) * 300;
        p.vy = 150 + Random01() * 250;
        p.delay = Random01() * 1.2f;
        p.angle = Random01() * 360;
        p.spin = (Random01() - 0.5f) * 720;
        p.flip = Random01() * 6.28f;
        p.flipSpeed = 6 + Random01() * 8;
        if (RectTransform* r = confetti[i].Get())
            r->gameObject().SetActive(false);
    }
    age_ = 0;
    raining_ = true;
}

void VictoryCelebration::Stop() {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        starTweens_[i].Kill();
        if (GameObject* star = stars[i].Get())
            star->SetActive(false);
    }
    for (const Weak<RectTransform>& w : confetti)
        if (RectTransform* r = w.Get())
            r->gameObject().SetActive(false);
    raining_ = false;
}

void VictoryCelebration::Update() {
    if (!raining_)
        return;
    const float dt = Time::unscaledDeltaTime();
    age_ += dt;
    const RectTransform* area = layer.Get();
    const float bottom = (area ? area->size().y : 1920) + kPieceHeight;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        Piece& p = pieces_[i];
        RectTransform* r = confetti[i].Get();
        if (!r || age_ < p.delay || p.y > bottom)
            continue;
        // Paper falls fast at first, then drifts: its speed eases towards a slow sway.
        p.vy = std::min(p.vy + kGravity * dt, 520.0f);
        p.x += (p.vx + std::sin(p.flip) * 60) * dt;
        p.y += p.vy * dt;
        p.angle += p.spin * dt;
        p.flip += p.flipSpeed * dt;
        r->gameObject().SetActive(p.y <= bottom);
        r->SetAnchoredPosition({p.x, -p.y});
        r->transform().SetLocalEulerAngles({0, 0, p.angle});
        r->transform().SetLocalScale({std::cos(p.flip), 1, 1});
    }
    if (age_ > kRainSeconds + 1.2f)
        raining_ = false;
}

VictoryCelebration* BuildVictoryCelebration(GameObject& root, Transform& table) {
    using namespace widgets;
    auto* cheer = root.AddComponent<VictoryCelebration>();
    cheer->stars = {Star(table, {-220, 30}, 165), Star(table, {0, 75}, 215),
                    Star(table, {220, 30}, 165)};
    GameObject* rain = Panel("Confetti", &root.transform(), Place::Fill());
    cheer->layer = rain->GetComponent<RectTransform>();
    for (int i = 0; i < VictoryCelebration::kConfettiCount; ++i) {
        const Color colour =
            kConfettiColours[static_cast<std::size_t>(i) % std::size(kConfettiColours)];
        Image* piece = Box("Piece", &rain->transform(),
                           Place::At({0, 1}, {0, 0}, {kPieceWidth, kPieceHeight}), colour, 4);
        piece->raycastTarget = false;
        piece->gameObject().SetActive(false);
        cheer->confetti.emplace_back(piece->gameObject().GetComponent<RectTransform>());
    }
    return cheer;
}

}  // namespace legion

#include "content/raid/hud.h"

#include "content/kit/kit.h"
#include "content/kit/page.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "foundations/motion/fake_children.h"
#include "foundations/time_scale_manager.h"
#include "menus/pre_raid_ui.h"
#include "raid/modes/game_manager.h"
#include "raid/modes/game_ui.h"
#include "raid/modes/pause_ui.h"
#include "raid/plane/input/input_manager.h"
#include "raid/plane/input/mobile_input.h"
#include "raid/plane/player_controller.h"
#include "raid/plane/weapons/weapon_manager.h"

namespace larkwing::content {
namespace {

using kit::Margin;

/// Keys are shown only where there is a keyboard, which a device can gain or lose at any time.
class KeyHints final : public Component {
public:
    std::vector<Ref<Node>> Hints;

private:
    void LateUpdate() override
    {
        const bool keys = !Input::HasTouchScreen();
        for (const Ref<Node>& hint : Hints)
            if (hint && hint->IsActiveSelf() != keys)
                hint->SetActive(keys);
    }
};

/// The figure in the badge, from what the HUD last showed.
class MultiplierFigure final : public Component {
public:
    Ref<Label> Figure;

private:
    void LateUpdate() override
    {
        const Ref<GameUI> hud = GameUI::Instance();
        if (!hud || !Figure)
            return;
        const float shown = std::max(hud->lastSetMultiplier, 1.f);
        const int hundredths = ToInt(std::round(shown * 100));
        Figure->Text = Concat("x", hundredths / 100, ".", hundredths % 100 < 10 ? "0" : "", hundredths % 100);
    }
};

/// The pause button, P and Escape, and a lost focus all pause a running raid.
class PauseControl final : public Component {
public:
    void Pause()
    {
        const Ref<GameManager> driver = GameManager::Instance();
        const Ref<PauseUI> pause = PauseUI::Instance();
        const Ref<UIManager> pages = UIManager::Instance();
        // Not during the intro, a countdown, an info page or after the end.
        if (!driver || !pause || !pages || driver->CurrentState != GameState::Playing || GameScale() == 0)
            return;
        pages->ShowPage("PauseWindow");
        pause->MakePause();
    }

private:
    void Update() override
    {
        if (Input::Pressed(Key::P) || Input::Pressed(Key::Escape))
            Pause();
    }

    void OnFocusChanged(bool focused) override
    {
        if (!focused)
            Pause();
    }
};

/// Beside the button, on the side away from the screen's edge.
Node& AddKeyHint(Node& button, KeyHints& hints, std::string key, bool onTheLeft)
{
    const float width = 40 + 16 * static_cast<float>(key.size());
    const Vec2 side = onTheLeft ? Anchor::Left : Anchor::Right;
    const Vec2 pivot = onTheLeft ? Anchor::Right : Anchor::Left;
    Node& hint = kit::AddBadge(button, "Key", Place{side, side, pivot, {onTheLeft ? -8.f : 8.f, 0}, {width, 40}},
                               std::move(key), palette::Ink.WithAlpha(0.85f));
    hints.Hints.emplace_back(hint);
    return hint;
}

PicturePtr Vignette(Color color)
{
    return Picture::Paint("Vignette", {64, 128}, [color](Vec2 at) {
        const Vec2 d = (at - Vec2(0.5f)) * 2.f;
        return color.WithAlpha(color.a * SmoothStep(std::clamp(glm::length(d * Vec2(1, 0.8f)) - 0.45f, 0.f, 1.f)));
    });
}

PicturePtr Ring(Color color)
{
    return Picture::Paint("Ring", {96, 96}, [color](Vec2 at) {
        const float r = glm::length(at - Vec2(0.5f)) * 2;
        const float edge = std::clamp((0.12f - std::abs(r - 0.82f)) * 40, 0.f, 1.f);
        return color.WithAlpha(edge);
    });
}

/// A hit's mark: a faint ring about the plane, and on it a bold arc with a point toward the side the fire came from.
/// Drawn to the right; the HUD turns it.
PicturePtr HitMark()
{
    static const PicturePtr mark = Picture::Paint("HitMark", {192, 192}, [](Vec2 at) {
        const Vec2 p = at - Vec2(0.5f);
        const float r = glm::length(p);
        const float degrees = glm::degrees(std::atan2(p.y, p.x));
        const float edge = 1.5f / 192;
        const float ring = std::abs(r - 0.36f) - 0.008f;
        const float arc = std::max(std::abs(r - 0.36f) - 0.022f, std::abs(degrees) - 30);
        // The point stands on the arc's middle: its sides close in from the arc to the tip.
        const float along = (p.x - 0.36f) / 0.13f;
        const float point = std::max({std::abs(p.y) - 0.085f * (1 - along), -along, along - 1});
        const float bold = std::min(arc, point);
        const float alpha = std::max(0.35f * Clamp01(0.5f - ring / edge), Clamp01(0.5f - bold / edge));
        return Colors::White.WithAlpha(alpha);
    });
    return mark;
}

const Template& DamageArrow()
{
    static const Template arrow("DamageArrow", [](Node& root) {
        // Centred on its socket, which keeps to the plane, so that it turns about the plane.
        root.With<RectTransform>(Place::Centered({240, 240})).Add<Image>(HitMark(), palette::Alert.WithAlpha(0.8f));
    });
    return arrow;
}

/// Keeps the hit marks on the plane as it moves across the screen.
class OnThePlane final : public Component {
private:
    void LateUpdate() override
    {
        const Ref<GameManager> driver = GameManager::Instance();
        const Ref<PlayerController> plane = driver ? driver->Player : nullptr;
        const Ref<Camera> camera = Camera::Main();
        if (!plane || !camera)
            return;
        const Ref<Node> body = plane->PlaneParent ? plane->PlaneParent : Ref<Node>(plane->node);
        const Vec3 screen = camera->WorldToScreenPoint(body->Position());
        node.SetPosition({screen.x, screen.y, 0});
    }
};

void AddTopBar(Node& content, GameUI& hud, KeyHints& hints, PauseControl& pauseControl)
{
    Button& pause =
        kit::AddButton(content, "Pause", Place::At(Anchor::TopLeft, {Margin, -Margin}, {96, 96}), {.Icon = "pause"});
    pause.OnClick.Bind(pauseControl, [&pauseControl] { pauseControl.Pause(); });
    AddKeyHint(pause.node, hints, "P", false);

    Node& score = AddWidget(content, "Score", Place::At(Anchor::Top, {0, -Margin}, {256, 72}));
    hud.ScoreObject = score;
    hud.ScoreCount = kit::Edged(kit::AddLabel(score, "Count", Place::Fill(), "0", kit::Figures(64)));

    Node& badge = AddWidget(content, "Multiplier", Place::At(Anchor::Top, {0, -112}, {88, 88})).Hidden();
    hud.MultiplierBase = badge.Add<Image>(Ring(palette::Paper.WithAlpha(0.35f)));
    Image& filling = AddWidget(badge, "Filling").Add<Image>(Ring(palette::Brass));
    filling.Fill = Image::FillMethod::Radial;
    filling.FillAmount = 0;
    hud.FillingMultiplier = filling;
    const Color levels[] = {palette::Brass, palette::Fuel, palette::Ammunition, palette::Life, palette::Alert};
    for (const Color& level : levels) {
        hud.BaseMultipliers.push_back(Ring(level.WithAlpha(0.35f)));
        hud.ColoredMultipliers.push_back(Ring(level));
    }
    badge.Add<MultiplierFigure>().Figure =
        kit::Edged(kit::AddLabel(badge, "Figure", Place::Fill(14), "x1.00", kit::Figures(30)));

    Node& gold = kit::AddSlot(content, "Gold", Place::At(Anchor::TopRight, {-Margin, -Margin}, {216, 72}));
    hud.GoldObject = gold;
    kit::AddIcon(gold, "coin", Place::At(Anchor::Left, {12, 0}, {48, 48}), Colors::White);
    hud.MoneyCount = kit::AddLabel(gold, "Count", Place::Inset(68, 0, 16, 0), "0", kit::Figures(48, Align::End));
}

/// The fuel run's plane has no guns, and the night's and the invisible plane's hold their fire.
bool GunsSilent()
{
    const Ref<GameManager> driver = GameManager::Instance();
    const Ref<PlayerController> plane = driver ? driver->Player : nullptr;
    return plane && plane->WeaponManager && plane->WeaponManager->PrimaryWeapons.empty();
}

/// While the guns are silent the heat gauge gives way to a word that says so, and a score and a purse that nothing
/// has filled yet fade out rather than stand at 0. Faded, not hidden, so that the lessons' own hiding is left alone.
class SilentGuns final : public Component {
public:
    Ref<Node> Heat;
    Ref<Node> Silent;
    Ref<Label> Score;
    Ref<Label> Gold;

private:
    void LateUpdate() override
    {
        const bool silent = GunsSilent();
        if (Silent && Silent->IsActiveSelf() != silent)
            Silent->SetActive(silent);
        Fade(Heat, !silent);
        Fade(Score ? Score->node.Parent() : nullptr, !silent || (Score && Score->Text != "0"));
        Fade(Gold ? Gold->node.Parent() : nullptr, !silent || (Gold && Gold->Text != "0"));
    }

    static void Fade(const Ref<Node>& group, bool shown)
    {
        if (!group)
            return;
        CanvasGroup& fade = group->GetOrAdd<CanvasGroup>();
        const float step = EngineTime::Delta() * 6;
        fade.Alpha = shown ? std::min(1.f, fade.Alpha + step) : std::max(0.f, fade.Alpha - step);
    }
};

Image& AddGauge(Node& parent, const char* name, const char* icon, Color color, float top, Ref<Node>& object)
{
    Node& row = AddWidget(parent, name, Place::Row(Anchor::Top, top, 48));
    object = row;
    kit::AddIcon(row, icon, Place::At(Anchor::Left, {0, 0}, {44, 44}), color);
    return kit::AddBar(row, "Bar", Place::Inset(56, 6, 0, 6), color);
}

void AddCorners(Node& content, GameUI& hud)
{
    Node& left = AddWidget(content, "LeftCorner", Place::At(Anchor::TopLeft, {Margin, -144}, {280, 168}));
    hud.LeftCorner = left.Get<RectTransform>();
    hud.AnchoredPositionOfConrerLeftNormal = hud.LeftCorner->AnchoredPosition();
    hud.AnchoredPositionOfConrerLeft = hud.AnchoredPositionOfConrerLeftNormal + Vec2(48, 0);
    AddGauge(left, "Hull", "wrench", palette::Repair, 0, hud.HealthObject);
    AddGauge(left, "Fuel", "fuel", palette::Fuel, -56, hud.FuelObject);
    Node& lives = AddWidget(left, "Lives", Place::Row(Anchor::Top, -112, 48));
    hud.HealthParent = lives;
    kit::AddIcon(lives, "heart", Place::At(Anchor::Left, {0, 0}, {44, 44}), palette::Life);
    hud.HealthCount =
        kit::Edged(kit::AddLabel(lives, "Count", Place::Inset(56, 0, 0, 0), "x0", kit::Figures(44, Align::Start)));

    Node& right = AddWidget(content, "RightCorner", Place::At(Anchor::TopRight, {-Margin, -120}, {216, 56}));
    hud.RightCorner = right.Get<RectTransform>();
    hud.AnchoredPositionOfConrerRightNormal = hud.RightCorner->AnchoredPosition();
    hud.AnchoredPositionOfConrerRight = hud.AnchoredPositionOfConrerRightNormal - Vec2(48, 0);
    Node& heat = AddWidget(right, "Overheat", Place::Fill());
    hud.OverheatObject = heat;
    kit::Edged(kit::AddLabel(heat, "Caption", Place::At(Anchor::Left, {0, 0}, {72, 40}), "GUNS",
                             kit::Strong(24, Align::Start)));
    Image& bar = kit::AddBar(heat, "Bar", Place::Inset(80, 10, 0, 10), palette::Ammunition);
    bar.FillAmount = 0;

    Node& silent = AddWidget(right, "GunsSilent", Place::Fill()).Hidden();
    kit::Edged(kit::AddLabel(silent, "Caption", Place::At(Anchor::Left, {0, 0}, {72, 40}), "GUNS",
                             kit::Strong(24, Align::Start)));
    kit::AddBadge(silent, "Silent", Place::Inset(80, 4, 0, 4), "SILENT", palette::Slate);
    auto& quiet = right.Add<SilentGuns>();
    quiet.Heat = heat;
    quiet.Silent = silent;
    quiet.Score = hud.ScoreCount;
    quiet.Gold = hud.MoneyCount;
}

Button& AddWeaponButton(Node& parent, const char* name, const char* icon, const Place& place, Ref<Image>& image,
                        Ref<Label>& count)
{
    Button& button = kit::AddButton(parent, name, place, {.Icon = icon, .TextSize = 56});
    Node& face = *button.node.Find("Face");
    image = face.Find("Icon")->Get<Image>();
    count = kit::Edged(kit::AddLabel(face, "Count", Place::Row(Anchor::Bottom, 4, 32, 8), "", kit::Figures(30)));
    return button;
}

/// A floating stick shows only while a finger holds it: at rest it would be a ring over the fight that most players,
/// who steer on the field, never touch. A fixed stick stays in view, since the finger has to find it.
class StickReveal final : public Component {
public:
    std::vector<Ref<Image>> Images;

private:
    void LateUpdate() override
    {
        const Ref<InputManager> hub = InputManager::Instance();
        const auto* touch = hub ? dynamic_cast<const MobileInput*>(hub->CurrentInput().Get()) : nullptr;
        const bool shown = touch && (!touch->floatingControl || touch->currentlyMoving);
        for (const Ref<Image>& image : Images)
            if (image)
                image->SetEnabled(shown);
    }
};

/// An empty item slot shows a faint plus, so that it reads as room for an item rather than as a blank key.
class EmptySlotMark final : public Component {
public:
    Ref<Image> Icon;
    Ref<Image> Mark;

private:
    void LateUpdate() override
    {
        if (Icon && Mark)
            Mark->SetEnabled(!Icon->Sprite);
    }
};

void AddControls(Node& content, GameUI& hud, KeyHints& hints)
{
    Node& fire = AddWidget(content, "FirePanel");
    Node& field = AddWidget(fire, "Field");
    auto& press = field.Add<Image>(Colors::White.WithAlpha(0));
    press.RaycastTarget = true;
    field.Add<PointerEvents>();
    hud.Button1 = press;

    Node& controls = AddWidget(content, "Controls");
    hud.ControlPanel = controls;

    // The stick, low and out of the plane's way, for the players who choose to steer with one. It lies over the
    // field, so that a finger on it holds the stick.
    Node& area = AddWidget(controls, "StickArea", Place::At(Anchor::Bottom, {0, 24}, {248, 248}));
    hud.StickBaseBackgroundTransform = area.Get<RectTransform>();
    // Turning about its middle, so that the knob at the base's own point rests in the middle of the ring.
    Node& base =
        AddWidget(controls, "StickBase", Place::At(Anchor::Bottom, {0, 48}, {200, 200}).PivotedAt(Anchor::Center));
    hud.StickBaseTransform = base.Get<RectTransform>();
    hud.StickBasePosition = hud.StickBaseTransform->AnchoredPosition();
    base.Add<Image>(Ring(palette::Paper)).Tint = hud.MoveStickFaded;
    Node& knob = AddWidget(base, "Knob", Place::Centered({88, 88}));
    hud.StickTransform = knob.Get<RectTransform>();
    hud.StickImg = knob.Add<Image>(Picture::Load("kit/knob"));
    Node& place = AddWidget(base, "Place", Place::Centered({88, 88}));
    hud.StickImitatorTransform = place.Get<RectTransform>();
    hud.StickPlaceImg = place.Add<Image>(Picture::Load("kit/knob"));
    place.Add<FakeChildren>().Init(knob, place);
    base.Add<StickReveal>().Images = {base.Get<Image>(), hud.StickImg, hud.StickPlaceImg};

    AddKeyHint(AddWeaponButton(fire, "Secondary", "rocket",
                               Place::At(Anchor::BottomRight, {-Margin, Margin}, {136, 136}), hud.Button2,
                               hud.SecondaryCount)
                   .node,
               hints, "RMB", true);
    AddKeyHint(AddWeaponButton(fire, "Additional", "bomb", Place::At(Anchor::BottomRight, {-Margin, 200}, {120, 120}),
                               hud.Button3, hud.AdditionalCount)
                   .node,
               hints, "SPACE", true);
}

void AddItemBar(Node& content, GameUI& hud, KeyHints& hints)
{
    Node& bar = AddWidget(content, "Items", Place::At(Anchor::BottomLeft, {Margin, Margin}, {112, 368})).Hidden();
    for (int i = 0; i < 3; ++i) {
        const std::string name = Concat("Item", i + 1);
        Button& slot = kit::AddButton(
            bar, name, Place::At(Anchor::Bottom, {0, 128.f * static_cast<float>(i)}, {112, 112}), {.Icon = "item"});
        Node& face = *slot.node.Find("Face");
        hud.ActiveItemButtons.emplace_back(slot);
        hud.ActiveItemBackgrounds.push_back(face.Get<Image>());
        Image& icon = *face.Find("Icon")->Get<Image>();
        icon.Sprite = nullptr;
        hud.ActiveItemIcons.emplace_back(icon);
        auto& empty = face.Add<EmptySlotMark>();
        empty.Icon = icon;
        empty.Mark = kit::AddIcon(face, "plus", Place::Centered({44, 44}), palette::Paper.WithAlpha(0.3f));
        Image& filler =
            AddWidget(face, "Cooldown", Place::Fill(8)).Add<Image>(Picture::White(), palette::Ink.WithAlpha(0.6f));
        filler.Fill = Image::FillMethod::Radial;
        filler.FillAmount = 0;
        hud.ActiveItemsFillers.emplace_back(filler);
        hud.ActiveItemCounters.push_back(kit::Edged(kit::AddLabel(
            face, "Count", Place::At(Anchor::BottomRight, {-8, 4}, {56, 36}), "", kit::Figures(32, Align::End))));
        AddKeyHint(slot.node, hints, ToText(i + 1), false);
    }
    // The pictures by which the items are known everywhere, kept where the HUD looks them up.
    auto& pictures = bar.Add<PreRaidUI>();
    for (const auto& [item, icon] : {std::pair("NuclearBomb", "bomb"), std::pair("AirSupport", "rocket"),
                                     std::pair("UltRestoring", "wrench"), std::pair("ElectricSphere", "item")})
        pictures.Sprites.push_back({item, Picture::Load(Concat("icons/", icon))});
    hud.PreRaid = pictures;
    hud.ActiveItemColor = Colors::White;
    hud.UnactiveItemColor = Colors::White.WithAlpha(0.35f);
}

void AddDamage(Node& content, GameUI& hud)
{
    hud.DamageCirleImage = AddWidget(content, "DamageCircle").Add<Image>(Vignette(palette::Alert));
    hud.DamageCirleImage->Tint = Colors::White.WithAlpha(0);
    Node& scratches = AddWidget(content, "Scratches");
    // Cracks in the canopy's glass, out at the corners and faint, so that the damage tells without hiding the fight.
    const Vec2 places[] = {{-300, 420}, {310, 300}, {-310, -360}};
    for (const Vec2& at : places) {
        Image& scratch =
            kit::AddIcon(scratches, "crack", Place::Centered({240, 240}, at), palette::Paper.WithAlpha(0.16f));
        scratch.node.SetActive(false);
        hud.Scratches.emplace_back(scratch.node);
    }
    hud.FreezePanel = AddWidget(content, "Freeze").With<Image>(Vignette(palette::Booster.WithAlpha(0.8f))).Hidden();
    // Both on the plane: the page's every showing clears the marks' holder of all it holds.
    hud.DamageArrowParent = AddWidget(content, "DamageArrows", Place::Centered({}, {0, -160})).With<OnThePlane>();
    hud.DamageArrowSocket = AddWidget(content, "DamageSocket", Place::Centered({}, {0, -160})).With<OnThePlane>();
    hud.DamageArrow = &DamageArrow();
}

} // namespace

void AddHudPage(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "IngameUI", {.Fade = 0.15f});
    auto& hud = page.node.Add<GameUI>();
    auto& hints = content.Add<KeyHints>();
    auto& pause = content.Add<PauseControl>();

    AddDamage(content, hud);
    AddControls(content, hud, hints);
    AddItemBar(content, hud, hints);
    AddTopBar(content, hud, hints, pause);
    AddCorners(content, hud);

    hud.PhotoIcons = AddWidget(content, "Photos", Place::At(Anchor::Top, {0, -216}, {320, 56})).Hidden();
    hud.TerrainNames = kit::AddLabel(content, "TerrainNames", Place::Row(Anchor::Center, 0, 40), "", kit::Body());
    hud.TerrainNames->node.SetActive(false);

    page.CalledOnStart = true;
    page.OnShowEvent.Bind(hud, [&hud] { hud.OnLoaded(); });
}

} // namespace larkwing::content

/*
 * Assembles the kit's controls from nested nodes. Buttons, tabs, sliders, dials and lists start as
 * a target node that takes the presses over its whole rectangle, with the visible parts as its
 * children. Buttons and tabs then go through MakeButton, which pairs a Button with the ButtonFeel
 * that moves the face. The other controls hand back the component or the parts that their caller
 * has to drive.
 */
#include "content/kit/kit.h"

#include "foundations/sound/sfx_manager.h"
#include "foundations/startup/loading_circle_handler.h"

namespace larkwing::kit {
namespace {

/// How far a button's face stands above its base.
constexpr float Travel = 8;

/// Beside a Button: sinks its face, clicks, and dims it while it cannot be used.
class ButtonFeel final : public Pressable {
public:
    // The face's position at this moment becomes its rest position, so place the face before
    // making the button: a position set later is lost at the next press or release.
    ButtonFeel(Button& button, Node& face, float sink)
        : button_(button), face_(face.Get<RectTransform>()), rest_(face_->AnchoredPosition()), sink_(sink)
    {
    }

private:
    void OnPress(const Pointer&) override
    {
        // Counted from the rest position and not from the current one, so two presses without a
        // release between them do not sink the face twice.
        face_->SetAnchoredPosition(rest_ - Vec2(0, sink_));
        if (const Ref<SFXManager> sound = SFXManager::Instance())
            sound->PlaySound(clicks_);
    }

    void OnRelease(const Pointer&, bool) override { face_->SetAnchoredPosition(rest_); }
    // Read anew in each late update, so whoever changes Interactable need not tell this class. It
    // also means that an alpha set on this group from elsewhere does not last.
    void LateUpdate() override { group_->Alpha = button_->Interactable ? 1 : 0.45f; }

    // Members are initialised in the order of these declarations, and rest_ reads through face_,
    // so face_ has to stay above it.
    Ref<Button> button_;
    Ref<RectTransform> face_;
    Ref<CanvasGroup> group_ = node.GetOrAdd<CanvasGroup>();
    Vec2 rest_;
    float sink_;
    AudioClips clicks_ = AudioClip::LoadVariants("sounds/click");
};

struct Metal {
    const char* Picture;
    Color Base;
    Color Lettering;
};

// Indexed by the value of Finish, so the rows must keep that enum's order: Steel is 0, Brass 1 and
// Alert 2. A new finish needs its row here too.
constexpr Metal Metals[] = {
    {"kit/key_steel", Color::Hex(0x111921), palette::Paper},
    {"kit/key_brass", Color::Hex(0x6B4A14), palette::Ink},
    {"kit/key_alert", Color::Hex(0x5A1810), palette::Paper},
};

/// A widget that catches presses over its whole rectangle.
Node& AddTarget(Node& parent, std::string name, const Place& place)
{
    Node& target = AddWidget(parent, std::move(name), place);
    target.Add<Image>().RaycastTarget = true;
    return target;
}

Button& MakeButton(Node& target, Node& face, float sink)
{
    auto& button = target.Add<Button>();
    target.Add<ButtonFeel>(button, face, sink);
    return button;
}

} // namespace

Button& AddButton(Node& parent, std::string name, const Place& place, const ButtonLook& look)
{
    const Metal& metal = Metals[static_cast<int>(look.Metal)];
    Node& target = AddTarget(parent, std::move(name), place);
    // The base stops 8 below the top and the face starts 8 above the bottom, so at rest a strip of
    // the base 8 high shows under the face.
    AddWidget(target, "Base", Place::Inset(0, 0, 0, Travel)).Add<Image>(Picture::Load("kit/rounded"), metal.Base, 20);
    Node& face =
        AddWidget(target, "Face", Place::Inset(0, Travel, 0, 0)).With<Image>(Picture::Load(metal.Picture), Color(), 20);

    // With the default text size of 36 the icon is 44 wide. Beside a caption it spans 24 to 68
    // from the left and the caption starts at 32 + 44 = 76, which leaves a gap of 8. An icon or a
    // caption alone is centred.
    const float iconSize = look.TextSize + 8;
    const bool both = !look.Icon.empty() && !look.Caption.empty();
    if (!look.Icon.empty())
        AddIcon(face, look.Icon,
                both ? Place::At(Anchor::Left, {24, 0}, Vec2(iconSize)) : Place::Centered(Vec2(iconSize)),
                metal.Lettering);
    if (!look.Caption.empty())
        AddLabel(face, "Caption", Place::Inset(both ? 32 + iconSize : 16, 0, both ? 32 : 16, 0), look.Caption,
                 Heading(look.TextSize), metal.Lettering);
    // Sinks by 6 of the 8, so that a strip of the base still shows while the button is down.
    return MakeButton(target, face, Travel - 2);
}

Button& AddBackButton(Node& parent)
{
    return AddButton(parent, "Back", Place::At(Anchor::TopLeft, {Margin, -Margin}, {96, 96}), {.Icon = "back"});
}

Tab AddTab(Node& parent, std::string name, const Place& place, std::string caption)
{
    Node& target = AddTarget(parent, std::move(name), place);
    Node& face = AddSlot(target, "Face", Place::Fill());
    AddLabel(face, "Caption", Place::Fill(8), caption, Heading(28), palette::Faded);

    // Lies over the faded caption with a bright copy of it, so showing or hiding this one node
    // switches the tab's whole look. As a child of the face it sinks along with it.
    Node& selected = AddWidget(face, "Selected").With<Image>(Picture::Load("kit/key_steel"), Color(), 20).Hidden();
    AddLabel(selected, "Caption", Place::Fill(8), caption, Heading(28));
    AddWidget(selected, "Underline", Place::Row(Anchor::Bottom, 8, 6, 24))
        .Add<Image>(Picture::Load("kit/rounded"), palette::Brass, 20);
    return {MakeButton(target, face, 2), selected};
}

Image& AddBar(Node& parent, std::string name, const Place& place, Color color)
{
    Node& slot = AddSlot(parent, std::move(name), place);
    return AddWidget(slot, "Level", Place::Inset(4, 5, 4, 4)).Add<Image>(Picture::Load("kit/level"), color, 10);
}

Slider& AddSlider(Node& parent, std::string name, const Place& place, Slider::Direction direction)
{
    constexpr float knob = 56;
    constexpr float groove = 24;
    const bool level = direction == Slider::Direction::LeftToRight;
    // The groove is shorter than the control by half a knob at each end, so the knob stays inside
    // at both extremes: a slider 400 long gets a groove of 344. The upright form gets the same
    // from a size of -56 relative to its stretched height.
    const Place track = level ? Place::Row(Anchor::Center, 0, groove, knob / 2)
                              : Place{Anchor::Bottom, Anchor::Top, Anchor::Center, {}, {groove, -knob}};

    Node& target = AddTarget(parent, std::move(name), place);
    auto& slider = target.Add<Slider>();
    slider.Runs = direction;
    Image& fill = AddBar(target, "Track", track);
    fill.SetEnabled(level); // an upright one is a scroll bar, and has nothing to fill
    slider.FillImage = fill;
    // The fill's parent is the slot that AddBar made. The knob goes there, beside the fill and not
    // under it, so it is measured along the same groove.
    slider.Handle = AddPicture(*fill.node.Parent(), "kit/knob", Place::Centered(Vec2(knob))).Frame();
    return slider;
}

Dial AddDial(Node& parent, std::string name, const Place& place, std::string caption)
{
    Node& face = AddTarget(parent, std::move(name), place);
    AddPicture(face, "kit/dial", Place::Fill());
    // These corners are fractions of the dial, so the caption keeps its place on the face at any
    // size.
    AddLabel(face, "Caption", {{0.26f, 0.12f}, {0.74f, 0.32f}}, std::move(caption), Figures(32), palette::Brass);
    // Added last, so that the needle lies over the caption, and turned to the low end, where it
    // stays until the caller turns it.
    return {face, AddPicture(face, "kit/needle", Place::Fill()).node.Turned({0, 0, Dial::LowAngle})};
}

ScrollView& AddList(Node& parent, std::string name, const Place& place, float spacing)
{
    Node& window = AddTarget(parent, std::move(name), place).With<RectMask>();
    auto& rows = AddWidget(window, "Content", Place::Row(Anchor::Top, 0, 0))
                     .Add<LayoutGroup>(LayoutGroup::Flow::Column, spacing);
    // The content starts with no height and takes it from its rows. A caller that switches the
    // layout group off has to set the height itself, as the hangar's figures do.
    rows.FitsContent = true;
    auto& view = window.Add<ScrollView>();
    view.Content = rows.Frame();
    return view;
}

Node& AddSpinner(Node& parent, const Place& place)
{
    Node& spinner = AddWidget(parent, "Spinner", place);
    // The same ring twice: a faint whole one as the track, and over it the brass one, whose radial
    // fill the handler is given to work on.
    AddPicture(spinner, "kit/ring", Place::Fill(), palette::Paper.WithAlpha(0.18f));
    Image& ring = AddPicture(spinner, "kit/ring", Place::Fill(), palette::Brass);
    ring.Fill = Image::FillMethod::Radial;
    spinner.Add<LoadingCircleHandler>().LoadingCircle = ring;
    return spinner;
}

} // namespace larkwing::kit

// The plane preview, the hangar with its blueprint sketches, and the pre-raid items.
#include "content/menus/menu_kit.h"
#include "content/menus/menu_pages.h"
#include "content/raid/plane/plane_templates.h"
#include "data/data_manager.h"
#include "engine/graphics/portrait.h"
#include "foundations/pages/ui_manager.h"
#include "foundations/resources_load_manager.h"
#include "menus/planes_preview_ui.h"
#include "menus/pre_raid_ui.h"
#include "menus/shop_ui.h"

#include <map>

namespace larkwing::content {
namespace {

using kit::Margin;
using menus::WhileShown;

// The sheet's own colour; lines, plan and scale are drawn on it in Chalk at different strengths.
constexpr Color Blueprint = Color::Hex(0x1E4E78);
constexpr Color Chalk = Color::Hex(0xDCEBF5);

/// The plane's look from above and from its side, rendered from its own model.
PicturePtr PlanePortrait(std::string_view prefab, bool fromAbove)
{
    // Portraits are kept for the rest of the run, so each view of a plane is rendered once. The
    // view is part of the key, or a plane's side would be handed out as its plan.
    static std::map<std::string, PicturePtr, std::less<>> done;
    const std::string key = Concat(prefab, fromAbove ? "/top" : "/side");
    if (const auto found = done.find(key); found != done.end())
        return found->second;
    // A failure returns null without storing anything, so a call made before the registry exists
    // does not spoil later ones.
    const Ref<ResourcesLoadManager> registry = ResourcesLoadManager::Instance();
    if (!registry)
        return nullptr;
    // Runs before the lookup, so that the planes are in the registry even if nothing else has put
    // them there yet.
    RegisterPlanes(*registry);
    const TemplateRef model = ResourcesLoadManager::GetObject(registry->Planes, prefab);
    if (!model)
        return nullptr;
    PicturePtr picture = fromAbove ? Portrait(*model, {.Size = {512, 400}, .Angles = {90, 0, 0}, .Zoom = 0.95f})
                                   : Portrait(*model, {.Size = {512, 320}, .Zoom = 0.92f});
    // The key is known to be absent here, so emplace does insert, and what is returned is the
    // stored picture.
    return done.emplace(key, std::move(picture)).first->second;
}

/// A line of the sketch's chalk drawing.
void Stroke(Node& sheet, const Place& place, float turn = 0, float alpha = 0.55f)
{
    AddWidget(sheet, "Line", place).With<Image>(Chalk.WithAlpha(alpha)).Turned({0, 0, turn});
}

/// Where each kind of upgrade is marked on the sketch: armour on the hull, fuel in the wings, the engine at the nose,
/// weapons under the wings.
struct MarkPlace {
    // The same text goes into the sketch's UpgradeDict and into the shop's UpgradeInfos. It is
    // used exactly as it stands, capital letter included.
    std::string_view Type;
    // Measured from the middle of the sheet, which reaches 352 to each side and 220 up and down. A
    // mark is 56 wide, so the engine's two, at -36 and 36, stand 16 apart.
    Vec2 At[2];
    const char* Icon;
};
const MarkPlace Marks[] = {
    {"armor", {{0, -20}, {0, 60}}, "wrench"},
    {"fuel", {{-230, -10}, {230, -10}}, "fuel"},
    {"engine", {{-36, 150}, {36, 150}}, "power"},
    {"Weapon", {{-150, -10}, {150, -10}}, "rocket"},
};

// Gives the one sketch template for a plane, building it on first request. The nodes and the
// portraits in it are made when the template is instantiated, not here.
const Template& Sketch(const std::string& prefab)
{
    static std::map<std::string, std::unique_ptr<Template>> sketches;
    // For a new prefab this creates an empty slot, which is how the next line knows that the
    // sketch has yet to be built. The returned reference points into this map, so entries must not
    // be removed.
    std::unique_ptr<Template>& slot = sketches[prefab];
    if (!slot)
        slot = std::make_unique<Template>("Sketch " + prefab, [prefab](Node& root) {
            // This body runs after Sketch has returned, which is why the prefab's name is captured
            // by copy.
            root.Add<RectTransform>(Place::Centered({704, 440}));
            auto& view = root.Add<UpdateView>();
            Image& sheet = root.Add<Image>(Picture::Load("kit/rounded"), Blueprint, 16);
            view.BgImage = sheet;
            view.HavingSprite = Picture::Load("kit/rounded");
            // Grid lines, then the plane from above in chalk.
            for (int i = 1; i < 8; ++i)
                Stroke(root, Place::At(Anchor::Left, {static_cast<float>(i) * 88, 0}, {2, 440}), 0, 0.12f);
            // The grid's step is 88, so the sheet of 704 by 440 has 8 columns and 5 rows. That
            // takes 7 upright and 4 level lines, as the sheet's own edges are not drawn.
            for (int i = 1; i < 5; ++i)
                Stroke(root, Place::At(Anchor::Bottom, {0, static_cast<float>(i) * 88}, {704, 2}), 0, 0.12f);
            Image& top =
                AddWidget(root, "Plan", Place::Fill(32)).Add<Image>(PlanePortrait(prefab, true), Chalk.WithAlpha(0.9f));
            top.PreserveAspect = true;
            Stroke(root, Place::At(Anchor::Bottom, {0, 28}, {560, 2}));
            kit::AddLabel(root, "Scale", Place::At(Anchor::BottomRight, {-24, 36}, {240, 28}), "PLAN VIEW  1:48",
                          kit::Body(24, Align::End), Chalk.WithAlpha(0.7f));
            // Each kind of upgrade gets two spots, and each spot a ring for the red list with an
            // icon over it for the green one. Both start fully transparent, so a new sketch shows
            // no marks until something raises their alpha.
            for (const MarkPlace& mark : Marks) {
                UpgradeDict dict{std::string(mark.Type), {}, {}};
                for (const Vec2& at : mark.At) {
                    Node& spot = AddWidget(root, Concat(mark.Type, "Mark"), Place::Centered({56, 56}, at));
                    // The inset of -8 makes the ring larger than its spot, 72 against 56, so that
                    // it runs around the icon.
                    dict.UpgradeImagesRed.push_back(
                        AddWidget(spot, "Blink", Place::Fill(-8))
                            .Add<Image>(Picture::Load("kit/ring"), Colors::White.WithAlpha(0)));
                    Image& fitted = kit::AddIcon(spot, mark.Icon, Place::Fill(), Colors::White.WithAlpha(0));
                    dict.UpgradeImagesGreen.emplace_back(fitted);
                }
                view.Dicts.push_back(std::move(dict));
            }
            // The photo slides up and away while the upgrades are listed.
            Node& up = AddWidget(root, "PhotoUp", Place::Centered({0, 0}, {0, 560}));
            // In the sheet's top left corner, clear of the plan, its marks and its scale.
            Node& down = AddWidget(root, "PhotoDown", Place::Centered({0, 0}, {-248, 136}));
            // Both sockets are bare points without size. The photo starts on the lower one, so the
            // two positions have to be changed together.
            view.PlanePhotoSocketUp = up;
            view.PlanePhotoSocket = down;
            // It spans -344 to -152 across and 68 to 204 up, before its slight tilt. That is
            // inside the sheet's corner and above the left fuel mark, whose ring ends at 26.
            Node& photo = kit::AddCard(root, "Photo", Place::Centered({192, 136}, {-248, 136}));
            photo.Turned({0, 0, -4});
            Image& side = AddWidget(photo, "Picture", Place::Fill(16)).Add<Image>(PlanePortrait(prefab, false));
            side.PreserveAspect = true;
            view.PlanePhoto = photo;
        });
    return *slot;
}

// Keeps a row's heading equal to the upgrade's name and fades out the line below while it says the
// same. It compares in each late update, so it needs no call when the panel's data or text change.
class UpgradeNameHeads final : public Component {
public:
    Ref<UpdatePanel> Panel;
    Ref<Label> Name;
    Ref<Label> Said;

private:
    void LateUpdate() override
    {
        if (!Panel || !Name || !Said)
            return;
        // Writes the text only when it differs, so an unchanged label is left alone.
        if (Name->Text != Panel->data.DescriptionName)
            Name->Text = Panel->data.DescriptionName;
        // If the name and the line below both read "Armour", the lower one gets alpha 0. Alpha is
        // used rather than SetActive, so the label's active state stays as the panel set it.
        const float alpha = Said->Text == Name->Text ? 0 : 1;
        if (CanvasGroup& group = Said->node.GetOrAdd<CanvasGroup>(); group.Alpha != alpha)
            group.Alpha = alpha;
    }
};

// The row that the shop repeats for its upgrades. UpdatePanel carries the behaviour; the nodes
// built here are the parts that it is given to fill in and switch.
const Template& UpgradeRow()
{
    static const Template row("UpgradeRow", [](Node& root) {
        root.Add<RectTransform>(Place::Row(Anchor::Top, 0, 112));
        auto& panel = root.Add<UpdatePanel>();
        // The closed height is the one that the root is placed with above. The bonus line ends 136
        // below the top and so fits the average height, and the second line ends at 176 and needs
        // the opened one.
        panel.SizeClosed = 112;
        panel.SizeAverage = 168;
        panel.SizeOpened = 208;
        // Fills the root, so the card grows and shrinks with the row's height.
        Node& card = kit::AddCard(root, "Card", Place::Fill());
        card.Get<Image>()->RaycastTarget = true;
        card.Add<Button>().OnClick.Bind(panel, [&panel] { panel.ButtonClicked(); });
        panel.UpdateTypeIcon =
            kit::AddIcon(card, "item", Place::At(Anchor::TopLeft, {20, -16}, {72, 72}), palette::Ink);
        // The upgrade's name heads the row whatever the row says under it: an owned upgrade's description, or
        // nothing more where the row would only say its name again.
        auto& heading = card.Add<UpgradeNameHeads>();
        heading.Panel = panel;
        // This place means 116 from the left and 236 from the right. The icon ends at 92 and the
        // buy button begins 224 from the right, so the name is clear of both.
        heading.Name = kit::AddLabel(card, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {-60, -14}, {-352, 40}}, "",
                                     kit::Strong(28, Align::Start), palette::Ink);
        panel.HavingText = kit::AddLabel(card, "Name", {{0, 1}, {1, 1}, {0.5f, 1}, {-60, -54}, {-352, 48}}, "",
                                         kit::Body(24, Align::Start), palette::Slate);
        heading.Said = panel.HavingText;
        panel.UpdateDescriptionBonus = kit::AddLabel(card, "Bonus", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {-64, 36}},
                                                     "", kit::Body(26), palette::Olive);
        panel.UpdateDescriptionDebuff = kit::AddLabel(card, "Fine", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -140}, {-64, 36}},
                                                      "", kit::Body(26), palette::Alert);
        // Both lines would stick out below a closed row, so they start hidden.
        panel.UpdateDescriptionBonus->node.SetActive(false);
        panel.UpdateDescriptionDebuff->node.SetActive(false);
        // The caption must not be empty: AddButton makes no "Caption" node without one, and the
        // price label is looked up under that name just below.
        Button& buy = kit::AddButton(card, "Buy", Place::At(Anchor::TopRight, {-16, -12}, {208, 88}),
                                     {"$ 0", "", kit::Finish::Brass, 32});
        panel.BuyButton = buy.node;
        panel.BuyButtonPrice = buy.node.Find("Face/Caption")->Get<Label>();
        buy.OnClick.Bind(panel, [&panel] { panel.BuyButtonPressed(); });
    });
    return row;
}

/// One of the plane's figures in a grid of three columns; on squat screens the grid's rows are low, with the caption
/// beside the figure rather than above it.
Label& AddStat(Node& parent, const char* name, const char* caption, int index)
{
    // Cells are numbered along the rows, so index 4 is column 1 of row 1: it stands at 248, -128,
    // or at 248, -88 on a squat screen.
    const float column = static_cast<float>(index % 3);
    const float row = static_cast<float>(index / 3);
    Node& cell =
        kit::AddSlot(parent, name, Place::At(Anchor::TopLeft, {16 + column * 232, -16 - row * 112}, {224, 104}));
    // The rows are 80 apart instead of 112, and the cell shrinks with them from 104 to 72, so the
    // gap of 8 between rows stays.
    kit::Reshape(cell, 0, kit::Squat, Place::At(Anchor::TopLeft, {16 + column * 232, -8 - row * 80}, {224, 72}));
    Label& title =
        kit::AddLabel(cell, "Caption", Place::Row(Anchor::Top, -8, 32, 12), caption, kit::Strong(24), palette::Faded);
    // The caption takes the left 58 percent of the cell and the figure the rest, so the two splits
    // must change together.
    kit::Reshape(title.node, 0, kit::Squat, {{0, 0}, {0.58f, 1}, Anchor::Center, {8, 0}, {-8, 0}});
    Label& value =
        kit::AddLabel(cell, "Value", Place::Row(Anchor::Bottom, 8, 56, 12), "0", kit::Figures(52), palette::Brass);
    kit::Reshape(value.node, 0, kit::Squat, {{0.58f, 0}, {1, 1}, Anchor::Center, {-6, 0}, {-12, 0}});
    return value;
}

/// Each tab is marked while its panel is the open one, whoever opened it: a press, the page's opening or a lesson.
class TabMarks final : public Component {
public:
    // Pairs of a tab's mark and the panel that it stands for.
    std::vector<std::pair<Ref<Node>, Ref<Node>>> Tabs;

private:
    void LateUpdate() override
    {
        // Compares each node's own switch and not whether it is visible, so hiding the whole page
        // does not disturb the marks.
        for (const auto& [mark, panel] : Tabs)
            if (mark && panel && mark->IsActiveSelf() != panel->IsActiveSelf())
                mark->SetActive(panel->IsActiveSelf());
    }
};

} // namespace

/// A plane not owned says what it costs under its name, and under a lock how much more money it needs: the lock is
/// the money.
class PriceOfAPlaneNotOwned final : public Component {
public:
    Ref<PlaneButtonView> View;
    Ref<Label> Price;

private:
    void LateUpdate() override
    {
        const Ref<DataManager> data = DataManager::Instance();
        if (!View || !Price || !data)
            return;
        // An index outside the list gives no plane, and no plane is treated like an owned one, so
        // the price line is simply left empty.
        const auto& planes = data->balanceData->Planes;
        const bool known = View->planeIndex >= 0 && View->planeIndex < static_cast<int>(planes.size());
        const PlaneData* plane = known ? &planes[static_cast<size_t>(View->planeIndex)] : nullptr;
        const bool owned = !plane || data->GetSavedPlaneData(plane->Name);
        std::string text;
        if (!owned) {
            // With a price of 5000 and 3200 in hand this is 1800, and a locked row reads "$ 5000
            // -  $ 1800 short". With 6000 in hand it is negative, and the price stands alone.
            const int short_ = plane->Price - data->saveData.Money();
            // Takes the lock's state from the row's own icon, so the words cannot disagree with
            // the picture.
            const bool locked = View->LockedGO && View->LockedGO->IsActiveSelf();
            text = locked && short_ > 0 ? Concat("$ ", plane->Price, "  -  $ ", short_, " short")
                                        : Concat("$ ", plane->Price);
            Price->Tint = locked ? palette::Alert : palette::Brass;
        }
        // Also clears the line once the plane is owned, since the text is then empty.
        if (Price->Text != text)
            Price->Text = std::move(text);
    }
};

// Shows the plane being flown on a large card, the list of planes below it and the way to the
// hangar. PlanesPreviewUI is given the list and the button template, and receives fresh portraits
// each time the page is shown.
void AddPlanePreviewPage(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "ShopUIPreview", {.Music = "Menu"});
    // Sits on the page's root, unlike ShopUI and PreRaidUI, which sit on the content that AddPage
    // hides at the start.
    auto& preview = page.node.Add<PlanesPreviewUI>();
    menus::AddHeader(content, "HANGAR", page, [&preview] { preview.BackClicked(); });
    Node& body = menus::AddBody(content, 200, 160);
    Node& flown = kit::AddCard(body, "Flown", Place::Row(Anchor::Top, 0, 312));
    // The card is 248, 312 or 560 high, on squat, middle and tall screens. The list below starts
    // 16 further down, at 264, 328 and 576, so the heights here and the insets there have to
    // change together.
    kit::Reshape(flown, 0, kit::Squat, Place::Row(Anchor::Top, 0, 248));
    kit::Reshape(flown, kit::Tall, Infinity, Place::Row(Anchor::Top, 0, 560));
    kit::AddLabel(flown, "Caption", Place::Row(Anchor::Top, -16, 32, 24), "YOU FLY", kit::Strong(24, Align::Start),
                  palette::Slate);
    preview.SelectedPlane = AddWidget(flown, "Picture", Place::Inset(24, 72, 24, 48)).Add<Image>();
    preview.SelectedPlane->PreserveAspect = true;
    preview.SelectedPlaneName =
        kit::AddLabel(flown, "Name", Place::Row(Anchor::Bottom, 16, 56, 24), "", kit::Heading(44), palette::Ink);
    ScrollView& others = kit::AddList(body, "Others", Place::Inset(0, 0, 0, 328), 8);
    kit::Reshape(others.node, 0, kit::Squat, Place::Inset(0, 0, 0, 264));
    kit::Reshape(others.node, kit::Tall, Infinity, Place::Inset(0, 0, 0, 576));
    preview.List = others.Content->node;
    // Static because the preview keeps a pointer to it. Its body captures nothing: it is built
    // once, so anything captured would still be that of the first call.
    static const Template button("PlaneButton", [](Node& root) {
        root.Add<RectTransform>(Place::Row(Anchor::Top, 0, 136));
        Node& slot = kit::AddSlot(root, "Slot", Place::Fill());
        slot.Get<Image>()->RaycastTarget = true;
        auto& view = root.Add<PlaneButtonView>();
        view.PlaneAvatar = AddWidget(slot, "Avatar", Place::At(Anchor::Left, {16, 0}, {200, 120})).Add<Image>();
        view.PlaneAvatar->PreserveAspect = true;
        // The name takes 56 to 120 of the row's height of 136, and the price below takes 16 to 56.
        // Both start 16 past the avatar and stop 16 short of the lock.
        view.PlaneName =
            kit::AddLabel(slot, "Name", Place::Inset(232, 56, 104, 16), "", kit::Heading(40, Align::Start));
        view.LockedGO = kit::AddIcon(slot, "lock", Place::At(Anchor::Right, {-24, 0}, {64, 64}), palette::Alert).node;
        auto& price = slot.Add<PriceOfAPlaneNotOwned>();
        price.View = view;
        price.Price = kit::AddLabel(slot, "Price", Place::Inset(232, 16, 104, 80), "", kit::Strong(26, Align::Start),
                                    palette::Brass);
        view.HavePhotoColor = Colors::White;
        view.DontHavePhotoColor = Colors::White.WithAlpha(0.45f);
        view.HaveTextColor = palette::Paper;
        view.DontHaveTextColor = palette::Faded;
        slot.Add<Button>().OnClick.Bind(view, [&view] { view.OnClicked(); });
    });
    preview.ButtonTemplate = &button;
    Button& open = kit::AddButton(content, "Open", Place::At(Anchor::Bottom, {0, 72}, {480, 120}),
                                  {"TO THE HANGAR", "wrench", kit::Finish::Brass, 40});
    kit::Reshape(open.node, 0, kit::Squat, menus::SquatAction({480, 120}));
    WhileShown(open, page, [&preview] { preview.OpenShop(); });
    page.CalledOnStart = true;
    page.OnShowEvent.Bind(preview, [&preview] {
        // Filled anew at each showing, and cleared first so that entries do not pile up. The
        // portraits are cached, so repeating this renders nothing again.
        preview.Sprites.clear();
        if (const Ref<DataManager> data = DataManager::Instance())
            for (const PlaneData& plane : data->balanceData->Planes)
                preview.Sprites.push_back({plane.Name, PlanePortrait(plane.PrefabName, false)});
        // Comes after the filling, so that the preview starts with the pictures in place. Without
        // a DataManager it still runs, with an empty list.
        preview.OnStarted();
    });
}

// Shows one plane at a time: its sketch on a stage that can be swiped, its figures or upgrades
// below, and at the bottom the button to fly or buy it. ShopUI holds the state; this function
// gives it the nodes and binds the buttons to it.
void AddHangarPage(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "ShopUI", {.Music = "Menu"});
    auto& shop = content.Add<ShopUI>();
    menus::AddHeader(content, "", page, [&shop] { shop.BackButton(); });
    shop.GoldCount = menus::AddPurse(content);
    // The header's title doubles as the plane's name, so the header has to be added before this
    // lookup.
    shop.PlaneName = content.Find("Title")->Get<Label>();

    // The sketch's stage: the drag area, the holders and the sockets that a sketch is pushed toward.
    // Kept short, so that on the squarest screens the figures below still show two of their three rows.
    Node& stage = AddWidget(content, "Stage", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -216}, {0, 376}});
    // On squat screens the sketch is drawn smaller about the same middle, which the swipes start from.
    kit::Reshape(stage, 0, kit::Squat, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -250}, {0, 308}});
    // Invisible, but it must still be a raycast target to feel the drag. It is the first child of
    // the stage, so the arrow buttons added later lie over it.
    Node& grip = AddWidget(stage, "Grip").With<Image>(Colors::White.WithAlpha(0));
    grip.Get<Image>()->RaycastTarget = true;
    auto& drag = grip.Add<PointerEvents>();
    drag.Down.Bind(shop, [&shop] { shop.StartMoving(); });
    drag.Up.Bind(shop, [&shop] { shop.EndMoving(); });
    // Both holders have the size of a sketch. At 0.84 it is about 370 high on a stage of 376; at
    // the squat scale of 0.7 it is exactly the 308 of the squat stage.
    shop.CurrentSchema = AddWidget(stage, "Current", Place::Centered({704, 440})).Scaled(0.84f);
    // Waits out of sight to the left: the canvas reaches 400 from its middle, and this is 1400
    // away.
    shop.NextSchema = AddWidget(stage, "Next", Place::Centered({704, 440}, {-1400, 0})).Scaled(0.84f);
    // The scale is set before this call because the first fit records the node's place and scale
    // as its own. Later fits write only when the screen changes class, so a holder that is moved
    // in between is left where it is.
    kit::Reshape(*shop.CurrentSchema, 0, kit::Squat, Place::Centered({704, 440}), 0.7f);
    kit::Reshape(*shop.NextSchema, 0, kit::Squat, Place::Centered({704, 440}, {-1400, 0}), 0.7f);
    // At 900 from the middle a sketch is wholly off the screen. The two sockets lean in opposite
    // directions, so the sketches tilt to either side.
    shop.LeftSchemaSocket = AddWidget(stage, "LeftSocket", Place::Centered({0, 0}, {-900, 0})).Turned({0, 0, 12});
    shop.RightSchemaSocket = AddWidget(stage, "RightSocket", Place::Centered({0, 0}, {900, 0})).Turned({0, 0, -12});
    Button& previous = kit::AddButton(stage, "Previous", Place::At(Anchor::Left, {8, 0}, {88, 88}), {.Icon = "back"});
    WhileShown(previous, page, [&shop] { shop.SwipeLeft(); });
    Button& next = kit::AddButton(stage, "Next", Place::At(Anchor::Right, {-8, 0}, {88, 88}), {.Icon = "play"});
    WhileShown(next, page, [&shop] { shop.SwipeRight(); });

    // The tutorial's hints about the swipe.
    shop.TutorialPanel = kit::AddBadge(stage, "SwipeHint", Place::At(Anchor::Bottom, {0, 16}, {360, 44}),
                                       "SWIPE FOR THE NEXT PLANE", palette::Brass)
                             .Hidden();
    // These two are empty: the shop gets nodes that it can switch, and nothing is drawn when they
    // are on.
    shop.TutorialPanel2 = AddWidget(stage, "SwipeHint2").Hidden();
    shop.TutorialPanel3 = AddWidget(stage, "SwipeHint3").Hidden();

    // The top inset is where the stage ends plus 8: 216 + 376 + 8 = 600, and on squat screens 250
    // + 308 + 8 = 566. The bottom inset of 152 clears the action row, which ends at 136. Change
    // them along with those parts.
    Node& lower = AddWidget(content, "Lower", Place::Inset(Margin, 152, Margin, 600));
    kit::Reshape(lower, 0, kit::Squat, Place::Inset(Margin, 140, Margin, 566));
    kit::Tab info = kit::AddTab(lower, "Figures", Place::At(Anchor::TopLeft, {}, {360, 88}), "FIGURES");
    kit::Tab upgrades = kit::AddTab(lower, "Upgrades", Place::At(Anchor::TopRight, {}, {360, 88}), "UPGRADES");
    WhileShown(info.Press, page, [&shop] { shop.ShowInfo(); });
    WhileShown(upgrades.Press, page, [&shop] { shop.ShowUpgrades(); });
    // Starts 16 below the tabs, which are 88 high, or 8 below them on a squat screen. The upgrade
    // list takes the same place, as one of the two is meant to be open at a time.
    Node& infoPanel = kit::AddPanel(lower, "Info", Place::Inset(0, 0, 0, 104));
    kit::Reshape(infoPanel, 0, kit::Squat, Place::Inset(0, 0, 0, 96));
    shop.InfoPanel = infoPanel;
    ScrollView& figureList = kit::AddList(infoPanel, "Figures", Place::Fill(8), 0);
    // AddStat places the cells in a grid itself, and a column layout would stack them instead.
    // With the group off nothing sizes the content, so its height is given by hand.
    figureList.Content->node.Get<LayoutGroup>()->SetEnabled(false);
    // Three rows of 112 and the first offset of 16 make 352. The squat figure of 248 is three rows
    // of 80 and an offset of 8.
    figureList.Content->SetSizeDelta({0, 352});
    kit::Reshape(figureList.Content->node, 0, kit::Squat, Place::Row(Anchor::Top, 0, 248));
    Node& figures = figureList.Content->node;
    // Pairs each caption with the ShopUI member that will point at its figure. The position in the
    // table is the position in the grid: "SPEED" is fourth and so opens the second row.
    const std::pair<const char*, Ref<Label> ShopUI::*> stats[] = {
        {"HULL", &ShopUI::HPValue},        {"GUNS", &ShopUI::DMGValue},         {"RATE", &ShopUI::ShootRateValue},
        {"SPEED", &ShopUI::SpeedValue},    {"BOOST", &ShopUI::BoostValue},      {"SLOW", &ShopUI::SlowdownValue},
        {"TURN", &ShopUI::TurnAngleValue}, {"CONTROL", &ShopUI::CtrlSensValue}, {"RANGE", &ShopUI::RangeValue},
    };
    // The count has to match the table. The caption also serves as the cell's name.
    for (int i = 0; i < 9; ++i)
        shop.*stats[i].second = AddStat(figures, stats[i].first, stats[i].first, i);
    Node& rows = AddWidget(lower, "UpgradeList", Place::Inset(0, 0, 0, 104)).Hidden();
    kit::Reshape(rows, 0, kit::Squat, Place::Inset(0, 0, 0, 96));
    shop.UpgradePanel = rows;
    auto& marks = lower.Add<TabMarks>();
    // The upgrade list starts hidden and the figures do not, so it is the first tab that is marked
    // until a panel is switched.
    marks.Tabs = {{info.Selected, infoPanel}, {upgrades.Selected, rows}};
    ScrollView& list = kit::AddList(rows, "Rows", Place::Fill(), 8);
    shop.UpdatesParent = list.Content;
    shop.UpdateTemplate = &UpgradeRow();
    // Taken from the table that also marks the sketch, so an upgrade has the same icon in the list
    // and on the drawing.
    for (const MarkPlace& mark : Marks)
        shop.UpgradeInfos.push_back({std::string(mark.Type), Picture::Load(Concat("icons/", mark.Icon))});

    // The shown plane's state and its one main action.
    Node& state = AddWidget(content, "State", Place::At(Anchor::Bottom, {0, 32}, {736, 104}));
    shop.PlaneState = state;
    shop.PlaneStateName = kit::AddLabel(state, "Name", Place::At(Anchor::Left, {}, {240, 64}), "",
                                        kit::Heading(40, Align::Start), palette::Brass);
    Button& select = kit::AddButton(state, "Select", Place::At(Anchor::Right, {}, {448, 104}),
                                    {"FLY THIS ONE", "play", kit::Finish::Brass, 36});
    shop.SelectButton = select.node;
    WhileShown(select, page, [&shop] { shop.SelectCurrentPlane(); });
    // Has the same rectangle as the state row above, and the buy button covers the same spot as
    // the select button. They are alternatives and would overlap if shown together.
    Node& price = AddWidget(content, "Price", Place::At(Anchor::Bottom, {0, 32}, {736, 104}));
    shop.PlaneBuy = price;
    shop.PlaneCost = kit::AddLabel(price, "Cost", Place::At(Anchor::Left, {}, {240, 64}), "",
                                   kit::Figures(56, Align::Start), palette::Paper);
    // A child of the content and not of the price row, so hiding that row does not hide the
    // button; it has to be switched by itself.
    Button& buy = kit::AddButton(content, "BuyPlane", Place::At(Anchor::BottomRight, {-Margin, 32}, {448, 104}),
                                 {"BUY PLANE", "", kit::Finish::Brass, 36});
    shop.BuyButton = buy.node;
    WhileShown(buy, page, [&shop] { shop.BuyPlane(); });

    page.CalledOnStart = true;
    // Registers a sketch for each plane that has none yet, before the shop starts. The search by
    // prefab name keeps a second showing from adding duplicates, and planes added to the data
    // later are picked up at the next showing.
    page.OnShowEvent.Bind(shop, [&shop] {
        if (const Ref<ResourcesLoadManager> registry = ResourcesLoadManager::Instance())
            if (const Ref<DataManager> data = DataManager::Instance())
                for (const PlaneData& plane : data->balanceData->Planes)
                    if (!FindBy(registry->PlaneSchemas, &TemplateDictionary::Name, plane.PrefabName))
                        registry->PlaneSchemas.push_back({plane.PrefabName, Sketch(plane.PrefabName)});
        shop.OnStarted();
    });
}

// Lets the player fill three slots from a list of items before taking off. PreRaidUI gets the
// slots as parallel lists and the item row as a template, and the buttons call back into it or
// into the row's ItemList.
void AddPreRaidPage(UIManager& pages)
{
    auto [page, content] = kit::AddPage(pages, "PreRaidUI", {.Music = "Menu"});
    auto& preRaid = content.Add<PreRaidUI>();
    // Each pair is an item's name and the icon that stands for it. The names are the keys of the
    // Sprites entries, so they must be spelled as the items are.
    for (const auto& [item, icon] : {std::pair("NuclearBomb", "bomb"), std::pair("AirSupport", "rocket"),
                                     std::pair("UltRestoring", "wrench"), std::pair("ElectricSphere", "item")})
        preRaid.Sprites.push_back({item, Picture::Load(Concat("icons/", icon))});
    menus::AddHeader(content, "LOADOUT", page, [&preRaid] { preRaid.BackButtonPressed(); });
    preRaid.MoneyTexter = menus::AddPurse(content);
    // On squat screens the slots and the rows close up, so that the three items show whole; on tall ones the slots,
    // the rows and what the rows show are larger, down to the take-off.
    Node& body = menus::AddBody(content, 216, 152);
    // The panel is 184, 144 or 264 high, on middle, squat and tall screens. The item list below
    // starts at 200, 152 and 280, so both sets of numbers have to move together.
    Node& slots = kit::AddPanel(body, "Slots", Place::Row(Anchor::Top, 0, 184));
    kit::Reshape(slots, 0, kit::Squat, Place::Row(Anchor::Top, 0, 144));
    kit::Reshape(slots, kit::Tall, Infinity, Place::Row(Anchor::Top, 0, 264));
    Label& caption = kit::AddLabel(slots, "Caption", Place::Row(Anchor::Top, -12, 32, 24),
                                   "ITEM SLOTS  -  TAP ONE TO EMPTY IT", kit::Strong(24), palette::Faded);
    kit::Reshape(caption.node, 0, kit::Squat, Place::Row(Anchor::Top, -8, 32, 24));
    // Subtracting 1 centres the three slots: they stand at -136, 0 and 136, which leaves 16
    // between slots that are 120 wide. On tall screens the step is 200 for slots of 176.
    for (int i = 0; i < 3; ++i) {
        Node& slot = kit::AddSlot(slots, Concat("Slot", i + 1),
                                  Place::At(Anchor::Bottom, {(static_cast<float>(i) - 1) * 136, 20}, {120, 120}));
        kit::Reshape(slot, 0, kit::Squat, Place::At(Anchor::Bottom, {(static_cast<float>(i) - 1) * 136, 8}, {92, 92}));
        kit::Reshape(slot, kit::Tall, Infinity,
                     Place::At(Anchor::Bottom, {(static_cast<float>(i) - 1) * 200, 24}, {176, 176}));
        // The backgrounds, icons and locks are each added once per turn, so entry i of all three
        // lists belongs to slot i, the number that UnequipButton is given.
        preRaid.ImagesBg.push_back(slot.Get<Image>());
        slot.Get<Image>()->RaycastTarget = true;
        preRaid.SelectedItemIcons.push_back(kit::AddIcon(slot, "item", Place::Fill(16), Colors::White));
        preRaid.RowsLockedIcon.push_back(kit::AddIcon(slot, "lock", Place::Fill(32), palette::Faded).node);
        // The number is captured by copy, since the loop's variable is gone by the time of a
        // press.
        slot.Add<Button>().OnClick.Bind(preRaid, [&preRaid, i] { preRaid.UnequipButton(i); });
    }
    ScrollView& list = kit::AddList(body, "Items", Place::Inset(0, 0, 0, 200), 8);
    kit::Reshape(list.node, 0, kit::Squat, Place::Inset(0, 0, 0, 152));
    kit::Reshape(list.node, kit::Tall, Infinity, Place::Inset(0, 0, 0, 280));
    preRaid.ItemsParent = list.Content->node;
    // Built once and kept, as the page holds a pointer to it. Whatever belongs to one row is
    // therefore made inside the body, from its root.
    static const Template row("ItemRow", [](Node& root) {
        // On squat screens a row is lower, with its two buttons one over the other beside its words.
        root.Add<RectTransform>(Place::Row(Anchor::Top, 0, 248));
        kit::Reshape(root, 0, kit::Squat, Place::Row(Anchor::Top, 0, 200));
        kit::Reshape(root, kit::Tall, Infinity, Place::Row(Anchor::Top, 0, 368));
        Node& card = kit::AddCard(root, "Card", Place::Fill());
        card.Get<Image>()->RaycastTarget = true;
        auto& item = root.Add<ItemList>();
        item.ItemIcon = kit::AddIcon(card, "item", Place::At(Anchor::TopLeft, {20, -20}, {96, 96}), palette::Ink);
        kit::Reshape(item.ItemIcon->node, kit::Tall, Infinity, Place::At(Anchor::TopLeft, {24, -32}, {152, 152}));
        item.HavingItemColor = palette::Ink;
        item.BuyItemColor = palette::Ink.WithAlpha(0.4f);
        // Overlaps the lower right corner of the icon, which ends at 116 both ways, and so must be
        // added after it. The tall place keeps the same overlap on the larger icon.
        Node& badge = kit::AddBadge(card, "Count", Place::At(Anchor::TopLeft, {72, -96}, {72, 36}), "", palette::Olive);
        kit::Reshape(badge, kit::Tall, Infinity, Place::At(Anchor::TopLeft, {112, -168}, {80, 40}));
        item.ItemCounter = badge.Find("Text")->Get<Label>();
        // The text runs from 152 on the left, just past the badge's end at 144, to 24 from the
        // right. The squat place keeps the left edge but stops 248 from the right, where the
        // stacked buttons need room.
        item.ItemNameText = kit::AddLabel(card, "Name", {{0, 1}, {1, 1}, {0.5f, 1}, {64, -16}, {-176, 40}}, "",
                                          kit::Strong(28, Align::Start), palette::Ink);
        kit::Reshape(item.ItemNameText->node, 0, kit::Squat, {{0, 1}, {1, 1}, {0.5f, 1}, {-48, -12}, {-400, 40}});
        kit::Reshape(item.ItemNameText->node, kit::Tall, Infinity, {{0, 1}, {1, 1}, {0.5f, 1}, {88, -32}, {-224, 48}});
        item.ItemDescriptionText = kit::AddLabel(card, "About", {{0, 1}, {1, 1}, {0.5f, 1}, {64, -60}, {-176, 64}}, "",
                                                 kit::Body(24), palette::Slate);
        kit::Reshape(item.ItemDescriptionText->node, 0, kit::Squat,
                     {{0, 1}, {1, 1}, {0.5f, 1}, {-48, -56}, {-400, 100}});
        kit::Reshape(item.ItemDescriptionText->node, kit::Tall, Infinity,
                     {{0, 1}, {1, 1}, {0.5f, 1}, {88, -84}, {-224, 104}});
        // As in the upgrade rows, the caption is needed so that there is a label for the price to
        // be written to.
        Button& buy = kit::AddButton(card, "Buy", Place::At(Anchor::BottomRight, {-16, 12}, {200, 88}),
                                     {"0$", "coin", kit::Finish::Steel, 32});
        // On a squat row of 200 the two buttons of 88 are stacked with 8 above, between and below
        // them: 8 + 88 + 8 + 88 + 8 = 200. Neither can grow unless the row does.
        kit::Reshape(buy.node, 0, kit::Squat, Place::At(Anchor::TopRight, {-16, -8}, {200, 88}));
        kit::Reshape(buy.node, kit::Tall, Infinity, Place::At(Anchor::BottomRight, {-24, 24}, {232, 104}));
        item.PriceTexter = buy.node.Find("Face/Caption")->Get<Label>();
        buy.OnClick.Bind(item, [&item] { item.BuyPressed(); });
        Button& equip = kit::AddButton(card, "Equip", Place::At(Anchor::BottomRight, {-232, 12}, {184, 88}),
                                       {"EQUIP", "", kit::Finish::Steel, 28});
        kit::Reshape(equip.node, 0, kit::Squat, Place::At(Anchor::BottomRight, {-16, 8}, {200, 88}));
        kit::Reshape(equip.node, kit::Tall, Infinity, Place::At(Anchor::BottomRight, {-280, 24}, {232, 104}));
        equip.OnClick.Bind(item, [&item] { item.EquipPressed(); });
        // Added last, so that its brass tint lies over the whole card, and hidden until the item
        // is selected.
        item.SelectedBorder = AddWidget(card, "Selected")
                                  .With<Image>(Picture::Load("kit/rounded"), palette::Brass.WithAlpha(0.3f), 12)
                                  .Hidden();
    });
    preRaid.ItemTemplate = &row;
    auto& filler = page.node.Add<ScreenSizeFiller>();
    preRaid.SizeFiller = filler;
    Button& play = kit::AddButton(content, "Play", Place::At(Anchor::Bottom, {0, 72}, {480, 128}),
                                  {"TAKE OFF", "play", kit::Finish::Brass, 52});
    kit::Reshape(play.node, 0, kit::Squat, menus::SquatAction({480, 128}));
    WhileShown(play, page, [&preRaid] { preRaid.PlayPressed(); });
    page.CalledOnStart = true;
    // The item pictures were loaded while the page was built, so unlike the other two pages this
    // one has nothing to prepare before it starts.
    page.OnShowEvent.Bind(preRaid, [&preRaid] { preRaid.OnStart(); });
}

} // namespace larkwing::content

#include "content/menus/menu_kit.h"

#include "data/data_manager.h"
#include "engine/input/screen.h"
#include "engine/scene/engine_time.h"
#include "foundations/sound/sfx_manager.h"

namespace larkwing::content::menus {

using kit::Margin;

namespace {

float Ease(float t)
{
    return 1 - (1 - t) * (1 - t);
}

/// Every change of the money is answered at the purse, whatever made it: a spend leaves as coins and its figure,
/// with the sound of coins paid out, and pay comes in as coins that land one after another. A page's own purchase
/// code thus cannot take money without the player seeing and hearing it.
class PurseAnswers final : public Component {
public:
    Ref<Node> Coin;
    /// Where a page leaves the purse's figure to it.
    Ref<Label> Figure;

private:
    static std::optional<int> Money()
    {
        const Ref<DataManager> data = DataManager::Instance();
        return data ? std::optional(data->saveData.Money()) : std::nullopt;
    }

    // What came while the purse was out of sight was answered where it came, or not at all.
    void OnEnable() override { last_ = Money(); }

    void LateUpdate() override
    {
        const std::optional<int> now = Money();
        if (now && Figure)
            if (std::string text = ToText(*now); Figure->Text != text)
                Figure->Text = std::move(text);
        if (!now || now == last_)
            return;
        if (last_)
            Answer(*now - *last_);
        last_ = now;
    }

    void Answer(int change)
    {
        const Ref<RectTransform> purse = node.Get<RectTransform>();
        if (!purse || !Coin)
            return;
        const Vec2 coin = Vec2(Coin->LocalPosition());
        // Toward the middle of the screen, where what was bought or what paid stands.
        const Vec2 middle = purse->ScreenToLocal(Vec2(Screen::Width(), Screen::Height()) / 2.f);
        const Vec2 away = coin + (middle - coin) * (change < 0 ? 0.35f : 1.f);
        const int coins = std::clamp(std::abs(change) / 100 + 3, 3, 8);
        for (int i = 0; i < coins; ++i) {
            const float delay = 0.07f * static_cast<float>(i);
            const Vec2 spread = Vec2(static_cast<float>(i % 3 - 1) * 48, static_cast<float>(i % 2) * 40);
            if (change < 0)
                StartRoutine(FlyCoin(coin, away + spread, delay, false));
            else
                StartRoutine(FlyCoin(away + spread, coin, delay, true));
        }
        StartRoutine(ShowFigure(change));
        StartRoutine(Pulse());
        if (const Ref<SFXManager> sound = SFXManager::Instance(); sound && change < 0)
            sound->PlaySound(spend_);
    }

    Routine FlyCoin(Vec2 from, Vec2 to, float delay, bool landing)
    {
        co_await Seconds(delay);
        Image& flying = kit::AddIcon(node, "coin", Place::Centered({44, 44}, from), Colors::White);
        const Ref<Node> shown = flying.node;
        constexpr float time = 0.55f;
        // Over an arc, the coins rise before they fall.
        const Vec2 lift = (from + to) / 2.f + Vec2(0, 120);
        for (float t = 0; t < 1 && shown;) {
            t = std::min(1.f, t + EngineTime::UnscaledDelta() / time);
            const float e = Ease(t);
            const Vec2 at = (1 - e) * (1 - e) * from + 2 * (1 - e) * e * lift + e * e * to;
            shown->Get<RectTransform>()->SetAnchoredPosition(at);
            flying.Tint = Colors::White.WithAlpha(landing ? 1.f : 1 - e * e);
            co_await NextFrame();
        }
        if (shown)
            shown->Destroy();
        if (const Ref<SFXManager> sound = SFXManager::Instance(); sound && landing)
            sound->PlaySound(coins_);
    }

    Routine ShowFigure(int change)
    {
        Label& figure = kit::Edged(kit::AddLabel(node, change < 0 ? "Spent" : "Earned", Place::Centered({160, 56}),
                                                 change < 0 ? Concat("-", -change) : Concat("+", change),
                                                 kit::Figures(44), change < 0 ? palette::Alert : palette::Brass));
        const Ref<Node> shown = figure.node;
        constexpr float time = 1.4f;
        for (float t = 0; t < 1 && shown;) {
            t = std::min(1.f, t + EngineTime::UnscaledDelta() / time);
            // Beside the purse, in the room that the back button leaves.
            shown->Get<RectTransform>()->SetAnchoredPosition({-200 - 32 * Ease(t), 0});
            figure.Tint = figure.Tint.WithAlpha(t < 0.6f ? 1 : (1 - t) / 0.4f);
            co_await NextFrame();
        }
        if (shown)
            shown->Destroy();
    }

    Routine Pulse()
    {
        for (float t = 0; t < 1;) {
            t = std::min(1.f, t + EngineTime::UnscaledDelta() / 0.4f);
            node.SetLocalScale(Vec3(1 + 0.12f * std::sin(t * 3.14159f)));
            co_await NextFrame();
        }
        node.SetLocalScale(Vec3(1));
    }

    std::optional<int> last_;
    AudioClips spend_ = AudioClip::LoadVariants("sounds/spend");
    AudioClips coins_ = AudioClip::LoadVariants("sounds/coin");
};

} // namespace

void AnswerMoney(Node& purse, Node& coin, Label* figure)
{
    auto& answers = purse.Add<PurseAnswers>();
    answers.Coin = coin;
    if (figure)
        answers.Figure = *figure;
}

void WhileShown(Button& button, UIPageData& page, std::function<void()> action)
{
    button.OnClick.Bind(page, [&page, action = std::move(action)] {
        if (page.CurrentlyActive)
            action();
    });
}

void AddHeader(Node& content, const std::string& title, UIPageData& page, std::function<void()> back)
{
    kit::AddBackdrop(content, palette::Ink);
    kit::AddShade(content, Anchor::Top, 240, palette::Panel);
    WhileShown(kit::AddBackButton(content), page, std::move(back));
    kit::AddLabel(content, "Title", Place::At(Anchor::Top, {0, -Margin - 108}, {800 - 2 * Margin, 64}), title,
                  kit::Heading(52));
}

Label& AddPurse(Node& content, bool followsTheSave)
{
    Node& purse = kit::AddSlot(content, "Purse", Place::At(Anchor::TopRight, {-Margin, -Margin - 8}, {232, 72}));
    Image& coin = kit::AddIcon(purse, "coin", Place::At(Anchor::Left, {12, 0}, {52, 52}), Colors::White);
    Label& money = kit::AddLabel(purse, "Money", Place::Inset(72, 0, 20, 0), "", kit::Figures(48, Align::End));
    AnswerMoney(purse, coin.node, followsTheSave ? &money : nullptr);
    return money;
}

Node& AddBody(Node& content, float bottom)
{
    return AddWidget(content, "Body", Place::Inset(Margin, bottom, Margin, 216));
}

Slider& AddListSlider(Node& parent)
{
    const Place column{{1, 0}, {1, 1}, Anchor::Right, {-8, 0}, {ListSliderRoom - 16, -32}};
    return kit::AddSlider(parent, "Slid", column, Slider::Direction::BottomToTop);
}

} // namespace larkwing::content::menus

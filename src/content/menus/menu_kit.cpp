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
/// code thus cannot take money without the player seeing and hearing it. The coins and the figure are the purse's
/// own, hidden between changes.
class PurseAnswers final : public Component {
public:
    static constexpr int Coins = 8;

    Ref<Node> Coin;
    /// Where a page leaves the purse's figure to it.
    Ref<Label> Figure;
    std::array<Ref<Image>, Coins> Flying;
    Ref<Label> Change;

private:
    struct Flight {
        Vec2 From, To;
        float Delay = 0;
        /// Below zero while the coin rests.
        float Elapsed = -1;
    };

    static constexpr float FlightTime = 0.55f;
    static constexpr float FigureTime = 1.4f;
    static constexpr float PulseTime = 0.4f;

    static std::optional<int> Money()
    {
        const Ref<DataManager> data = DataManager::Instance();
        return data ? std::optional(data->saveData.Money()) : std::nullopt;
    }

    // What came while the purse was out of sight was answered where it came, or not at all.
    void OnEnable() override
    {
        last_ = Money();
        Rest();
    }

    void LateUpdate() override
    {
        const std::optional<int> now = Money();
        if (now && Figure)
            if (std::string text = ToText(*now); Figure->Text != text)
                Figure->Text = std::move(text);
        if (now && last_ && now != last_)
            Answer(*now - *last_);
        if (now)
            last_ = now;
        Move(EngineTime::UnscaledDelta());
    }

    void Rest()
    {
        for (const Ref<Image>& coin : Flying)
            if (coin)
                coin->node.SetActive(false);
        if (Change)
            Change->node.SetActive(false);
        node.SetLocalScale(Vec3(1));
        for (Flight& flight : flights_)
            flight.Elapsed = -1;
        figureTime_ = pulseTime_ = -1;
    }

    void Answer(int change)
    {
        const Ref<RectTransform> purse = node.Get<RectTransform>();
        if (!purse || !Coin)
            return;
        spending_ = change < 0;
        const Vec2 coin = Vec2(Coin->LocalPosition());
        // Toward the middle of the screen, where what was bought or what paid stands.
        const Vec2 middle = purse->ScreenToLocal(Vec2(Screen::Width(), Screen::Height()) / 2.f);
        const Vec2 away = coin + (middle - coin) * (spending_ ? 0.35f : 1.f);
        const int coins = std::clamp(std::abs(change) / 100 + 3, 3, Coins);
        for (int i = 0; i < Coins; ++i) {
            Flight& flight = flights_[static_cast<size_t>(i)];
            const Vec2 spread = Vec2(static_cast<float>(i % 3 - 1) * 48, static_cast<float>(i % 2) * 40);
            flight = {spending_ ? coin : away + spread, spending_ ? away + spread : coin, 0.07f * static_cast<float>(i),
                      i < coins ? 0.f : -1.f};
        }
        if (Change) {
            Change->Text = spending_ ? Concat("-", -change) : Concat("+", change);
            Change->Tint = spending_ ? palette::Alert : palette::Brass;
        }
        figureTime_ = pulseTime_ = 0;
        if (const Ref<SFXManager> sound = SFXManager::Instance(); sound && spending_)
            sound->PlaySound(spend_);
    }

    void Move(float delta)
    {
        for (size_t i = 0; i < flights_.size(); ++i) {
            Flight& flight = flights_[i];
            const Ref<Image>& coin = Flying[i];
            if (flight.Elapsed < 0 || !coin)
                continue;
            flight.Elapsed += delta;
            const float t = std::clamp((flight.Elapsed - flight.Delay) / FlightTime, 0.f, 1.f);
            const bool flying = flight.Elapsed >= flight.Delay && t < 1;
            if (coin->node.IsActiveSelf() != flying)
                coin->node.SetActive(flying);
            if (flying) {
                // Over an arc: the coins rise before they fall.
                const float e = Ease(t);
                const Vec2 lift = (flight.From + flight.To) / 2.f + Vec2(0, 120);
                coin->node.Get<RectTransform>()->SetAnchoredPosition((1 - e) * (1 - e) * flight.From +
                                                                     2 * (1 - e) * e * lift + e * e * flight.To);
                coin->Tint = Colors::White.WithAlpha(spending_ ? 1 - e * e : 1.f);
            }
            if (t >= 1) {
                flight.Elapsed = -1;
                if (const Ref<SFXManager> sound = SFXManager::Instance(); sound && !spending_)
                    sound->PlaySound(coins_);
            }
        }
        if (figureTime_ >= 0 && Change) {
            figureTime_ += delta;
            const float t = std::min(1.f, figureTime_ / FigureTime);
            Change->node.SetActive(t < 1);
            // Beside the purse, in the room that the back button leaves.
            Change->node.Get<RectTransform>()->SetAnchoredPosition({-200 - 32 * Ease(t), 0});
            Change->Tint = Change->Tint.WithAlpha(t < 0.6f ? 1 : (1 - t) / 0.4f);
            if (t >= 1)
                figureTime_ = -1;
        }
        if (pulseTime_ >= 0) {
            pulseTime_ += delta;
            const float t = std::min(1.f, pulseTime_ / PulseTime);
            node.SetLocalScale(Vec3(1 + 0.12f * std::sin(t * 3.14159f)));
            if (t >= 1)
                pulseTime_ = -1;
        }
    }

    std::optional<int> last_;
    std::array<Flight, Coins> flights_;
    float figureTime_ = -1, pulseTime_ = -1;
    bool spending_ = false;
    AudioClips spend_ = AudioClip::LoadVariants("sounds/spend");
    AudioClips coins_ = AudioClip::LoadVariants("sounds/coin");
};

} // namespace

void AnswerMoney(Node& purse, Node& coin, Label* figure)
{
    auto& answers = purse.Add<PurseAnswers>();
    answers.Coin = coin;
    for (Ref<Image>& flying : answers.Flying) {
        flying = kit::AddIcon(purse, "coin", Place::Centered({44, 44}), Colors::White);
        flying->node.SetActive(false);
    }
    answers.Change = kit::Edged(kit::AddLabel(purse, "Change", Place::Centered({160, 56}), "", kit::Figures(44)));
    answers.Change->node.SetActive(false);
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

Node& AddBody(Node& content, float bottom, std::optional<float> squatBottom)
{
    // On squat screens the title moves up between the back button and the purse, and gives the body its row.
    float clear = 400 - (Margin + 96 + 16);
    if (const Ref<Node> purse = content.Find("Purse"))
        clear = std::min(clear, 400 - (Margin + purse->Get<RectTransform>()->Size().x + 16));
    const float width = 2 * clear;
    if (const Ref<Node> title = content.Find("Title"))
        kit::Reshape(*title, 0, kit::Squat, Place::At(Anchor::Top, {0, -Margin - 16}, {width, 64}));
    Node& body = AddWidget(content, "Body", Place::Inset(Margin, bottom, Margin, 216));
    kit::Reshape(body, 0, kit::Squat, Place::Inset(Margin, squatBottom.value_or(bottom), Margin, 144));
    return body;
}

Place SquatAction(Vec2 size)
{
    return Place::At(Anchor::Bottom, {0, Margin}, {size.x, std::min(size.y, 112.f)});
}

Slider& AddListSlider(Node& parent)
{
    const Place column{{1, 0}, {1, 1}, Anchor::Right, {-8, 0}, {ListSliderRoom - 16, -32}};
    return kit::AddSlider(parent, "Slid", column, Slider::Direction::BottomToTop);
}

} // namespace larkwing::content::menus

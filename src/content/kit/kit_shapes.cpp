#include "content/kit/kit.h"
#include "engine/input/screen.h"

namespace larkwing::kit {
namespace {

/// Beside a widget: the places that it takes on screens of some heights.
class Reshaped final : public Component {
public:
    struct Shape {
        float From;
        float To;
        Place Where;
        float Scale;
    };

    /// Before the layout groups, so that they arrange what it has placed.
    static constexpr int Rank = -10;

    std::vector<Shape> Shapes;

private:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

    void Fit()
    {
        const Ref<RectTransform> frame = node.Get<RectTransform>();
        if (!frame)
            return;
        if (!own_)
            own_ = Shape{0, 0, frame->GetPlace(), node.LocalScale().x};
        const float height = CanvasHeight();
        const auto found =
            std::ranges::find_if(Shapes, [&](const Shape& shape) { return height >= shape.From && height < shape.To; });
        const int chosen = found == Shapes.end() ? -1 : static_cast<int>(found - Shapes.begin());
        if (chosen == chosen_)
            return;
        chosen_ = chosen;
        const Shape& shape = chosen < 0 ? *own_ : Shapes[static_cast<size_t>(chosen)];
        frame->SetPlace(shape.Where);
        node.SetLocalScale(Vec3(shape.Scale));
    }

    std::optional<Shape> own_;
    /// Which of the shapes is taken; -1 for the widget's own, and -2 before the first fit.
    int chosen_ = -2;
};

} // namespace

float CanvasHeight()
{
    return Screen::Width() > 0 ? Screen::Height() / Canvas::Scale() : Canvas::Width;
}

void Reshape(Node& widget, float from, float to, const Place& place, float scale)
{
    widget.GetOrAdd<Reshaped>().Shapes.push_back({from, to, place, scale});
}

} // namespace larkwing::kit

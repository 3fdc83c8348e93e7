#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

namespace ringpath::game {
namespace {

class BackdropTest : public EngineTest {};

TEST_F(BackdropTest, TheBattleBackdropIsANightClearingUnderAPaleMoonBehindTheFighters)
{
    const Ref<Node> backdrop = Instantiate(Resources::Load<Node>("Backdrops/林间空地"));
    ASSERT_TRUE(backdrop);
    const Ref<SpriteRenderer> picture = backdrop->GetInChildren<SpriteRenderer>();
    ASSERT_TRUE(picture && picture->sprite);
    EXPECT_TRUE(picture->faceCamera);
    EXPECT_LT(picture->sortingOrder, 0) << "it lies behind the bodies and their effects";

    // Drawn at a tenth of its size: the moon is light, the sky dark, the clearing green.
    const Picture drawn = picture->sprite->Rasterize({108, 130});
    const auto brightness = [&drawn](int x, int y) {
        const Color32 c = drawn.At(x, y);
        return c.r + c.g + c.b;
    };
    EXPECT_GT(brightness(54, 19), 600) << "moon";
    EXPECT_LT(brightness(10, 10), 150) << "sky";
    const Color32 clearing = drawn.At(54, 100);
    EXPECT_GT(clearing.g, clearing.r);
    EXPECT_GT(clearing.g, clearing.b);
}

} // namespace
} // namespace ringpath::game

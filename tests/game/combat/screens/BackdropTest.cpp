#include "engine/render/world/Backdrop.h"

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/config/DataManager.h"
#include "game/config/MapConfig.h"
#include "support/EngineTest.h"

#include <cmath>

namespace ringpath::game {
namespace {

class BackdropTest : public EngineTest {
protected:
    /// The places that the game's maps name, each once.
    static std::vector<Ref<Node>> Places()
    {
        std::vector<Ref<Node>> places;
        for (const Ref<MapConfig>& map : Resources::LoadAll<MapConfig>("ScriptableObjects/MapConfig"))
            if (map->backdrop && std::ranges::find(places, Ref<Node>(map->backdrop)) == places.end())
                places.push_back(map->backdrop);
        return places;
    }

    /// A place's battle picture, drawn at a tenth of its size.
    static Picture Battle(const Ref<Node>& place)
    {
        const Ref<Node> battle = place->Find("Battle");
        const Ref<SpriteRenderer> picture = battle ? battle->Get<SpriteRenderer>() : Ref<SpriteRenderer>();
        if (!picture || !picture->sprite)
            return {};
        return picture->sprite->Rasterize({108, 130});
    }

    /// Relative luminance, as contrast ratios are worked out.
    static float Luminance(Color32 c)
    {
        const auto linear = [](std::uint8_t channel) {
            const float v = static_cast<float>(channel) / 255.0f;
            return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    }
};

TEST_F(BackdropTest, TheMeadowsBattleIsANightClearingUnderAPaleMoonBehindTheFighters)
{
    const Ref<Node> place = Instantiate(Resources::Load<Node>("Backdrops/云杉原野"));
    ASSERT_TRUE(place);
    ASSERT_TRUE(place->Find("Walk") && place->Find("Walk")->Get<Backdrop>());
    const Ref<SpriteRenderer> picture = place->Find("Battle")->Get<SpriteRenderer>();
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

TEST_F(BackdropTest, EveryPlaceIsDarkEnoughForTheLightTextWhereTheBattlesBarsAndNamesStand)
{
    DataManager::Init();
    const std::vector<Ref<Node>> places = Places();
    ASSERT_GE(places.size(), 7u);
    // The camera stays where the walk left it, so the bars, names and floating numbers stand anywhere from the sky
    // (row 260 of 1300) to the ground at the fighters' feet (row 1150), from the hero's side (column 150) across the
    // six enemy places. Behind a line of text, 40 rows of the picture, the light text #f3ead3 wants 4.5 : 1: a small
    // bright mark is outlined text's to bear, a bright patch is not.
    const float text = Luminance({0xf3, 0xea, 0xd3, 0xff});
    constexpr int block = 4;
    for (const Ref<Node>& place : places) {
        const Picture drawn = Battle(place);
        ASSERT_EQ(drawn.Width(), 108) << place->Name();
        float lightest = 0;
        for (int top = 26; top + block <= 115; ++top)
            for (int left = 15; left + block <= 100; ++left) {
                float sum = 0;
                for (int y = top; y < top + block; ++y)
                    for (int x = left; x < left + block; ++x)
                        sum += Luminance(drawn.At(x, y));
                lightest = std::max(lightest, sum / (block * block));
            }
        EXPECT_GE((text + 0.05f) / (lightest + 0.05f), 4.5f) << place->Name();
    }
}

TEST_F(BackdropTest, NoTwoPlacesShareAPalette)
{
    DataManager::Init();
    const std::vector<Ref<Node>> places = Places();
    // The mean colour of the sky and of the ground, where the fighters stand.
    const auto mean = [](const Picture& drawn, int top, int bottom) {
        Vector3 sum(0);
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < drawn.Width(); ++x)
                sum += Vector3(drawn.At(x, y).r, drawn.At(x, y).g, drawn.At(x, y).b);
        return sum / static_cast<float>((bottom - top) * drawn.Width());
    };
    std::vector<std::pair<Vector3, Vector3>> palettes;
    for (const Ref<Node>& place : places) {
        const Picture drawn = Battle(place);
        palettes.emplace_back(mean(drawn, 0, 60), mean(drawn, 85, 130));
    }
    for (std::size_t a = 0; a < places.size(); ++a)
        for (std::size_t b = a + 1; b < places.size(); ++b)
            EXPECT_GT(glm::distance(palettes[a].first, palettes[b].first) +
                          glm::distance(palettes[a].second, palettes[b].second),
                      20.0f)
                << places[a]->Name() << " and " << places[b]->Name();
}

} // namespace
} // namespace ringpath::game

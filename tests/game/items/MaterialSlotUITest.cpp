/*
 * Checks that a material cell shows name and count, colours them by whether the owned amount
 * covers the need, and hides itself for an unknown item. One cell is reused through all steps, so
 * each Set has to overwrite what the last one left.
 */
#include "game/items/screens/MaterialSlotUI.h"

#include "ItemFixture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/config/LocalizationManager.h"

namespace ringpath::game {
namespace {

class MaterialSlotUITest : public ItemFixture {
protected:
    void SetUp() override
    {
        ItemFixture::SetUp();
        LocalizationManager::Init();
        // The references are bound by child name, while the dot binds background to the Image on
        // the cell's own node.
        cell = Spawn(R"({MaterialSlotUI: {icon: Icon, nameText: Name, countText: Count, background: .},
                         Image: {}, children: [{name: Icon, Image: {}}, {name: Name, Label: {}}, {name: Count, Label: {}}]})")
                   ->Get<MaterialSlotUI>();
    }

    Ref<MaterialSlotUI> cell;
};

TEST_F(MaterialSlotUITest, ShowsOwnedAgainstNeededTintedByWhetherItIsEnough)
{
    struct Case {
        int owned;
        const char* count;
        Color text, tint;
    };
    // Owning exactly the needed amount is enough: 3 of 5 is red, 5 of 5 white on green.
    for (const auto& [owned, count, text, tint] : {Case{3, "3/5", Color{1, 0, 0, 1}, Color{0.4f, 0.2f, 0.2f, 0.8f}},
                                                   Case{5, "5/5", Color::white, Color{0.2f, 0.4f, 0.2f, 0.8f}}}) {
        cell->Set("燧石", 5, owned);
        EXPECT_TRUE(cell->GetNode()->IsActive());
        EXPECT_EQ(cell->nameText->GetText(), "燧石");
        EXPECT_EQ(cell->countText->GetText(), count);
        EXPECT_EQ(cell->countText->GetColor(), text) << count;
        EXPECT_EQ(cell->background->GetColor(), tint) << count;
        EXPECT_TRUE(cell->icon->GetNode()->IsActive());
    }
    // Without an owned amount only the need is shown, so the green seen here comes from the 5/5
    // case before it.
    cell->Set("燧石", 4);
    EXPECT_EQ(cell->countText->GetText(), "4");
    EXPECT_EQ(cell->background->GetColor(), (Color{0.2f, 0.4f, 0.2f, 0.8f})) << "the short form leaves the tint";
    // The amounts would suffice here; the name alone, which no item has, hides the cell.
    cell->Set("没有这种东西", 1, 1);
    EXPECT_FALSE(cell->GetNode()->IsActive());
}

} // namespace
} // namespace ringpath::game

/*
 * Loads the inventory canvas on top of the hero fixture and offers tests helpers to show it, find
 * a node's centre on screen and look at the confirm dialog. SetUp must run before Show, which uses
 * the canvas stored there.
 */
#pragma once

#include "HeroFixture.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/Layouts.h"
#include "game/items/screens/InventoryCanvas.h"
#include "game/presentation/screens/ConfirmCanvas.h"

namespace ringpath::game {

/// The real inventory screen, loaded and ready to show the fixture hero's containers.
class InventoryScreenFixture : public HeroFixture {
protected:
    void SetUp() override
    {
        HeroFixture::SetUp();
        Screen::SetSize({1080, 1920});
        InventoryCanvas::GetSingleton(nullptr);
        Step();
        canvas = BaseCanvas::Loaded<InventoryCanvas>();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so tests can use
        // canvas unchecked.
        ASSERT_TRUE(canvas);
    }

    /// The backpack and the equipment, and the quickbar when asked.
    void Show(bool withQuickbar = false)
    {
        canvas->Open(CanvasType::FullPanel, false);
        canvas->ShowInventory({.backpack = hero->backpack,
                               .equipment = hero->equipment,
                               .quickbar = withQuickbar ? hero->quickbar : nullptr});
        Step();
        StepSeconds(0.5f);
    }

    static Vector2 Centre(Ref<Node> node)
    {
        // Pending layout changes are applied first; otherwise the rectangle could be out of date.
        Layouts::RebuildAll();
        return node->Get<RectTransform>()->ScreenRect().Center();
    }

    static Ref<ConfirmCanvas> Dialog() { return BaseCanvas::Loaded<ConfirmCanvas>(); }
    // The null check comes first because the dialog may not be loaded yet.
    static bool DestroyAsked() { return Dialog() && Dialog()->IsOpen(); }

    Ref<InventoryCanvas> canvas;
};

} // namespace ringpath::game

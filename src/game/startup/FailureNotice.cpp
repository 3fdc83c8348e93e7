/*
 * Asks for the confirm canvas with a callback that carries its own copy of the notice, then opens
 * and fills it there.
 */
#include "game/startup/FailureNotice.h"

#include "game/presentation/screens/CanvasType.h"

namespace ringpath::game {

void FailureNotice::Show(ConfirmCanvasData notice)
{
    ConfirmCanvas::GetSingleton(
        Callback<void(Ref<ConfirmCanvas>)>::Unowned([notice = std::move(notice)](Ref<ConfirmCanvas> canvas) {
            canvas->Open(CanvasType::PopUpPanel, false);
            canvas->Show(notice);
        }));
}

} // namespace ringpath::game

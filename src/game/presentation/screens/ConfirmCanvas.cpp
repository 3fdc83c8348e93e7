/*
 * Asks a yes-or-no question through one shared popup, whose data is replaced by each `Show`. The
 * cancel action hangs on the closing of the dialog rather than on the cancel button, so confirming
 * has to detach it first.
 */
#include "game/presentation/screens/ConfirmCanvas.h"

#include "engine/ui/Label.h"

namespace ringpath::game {

RINGPATH_REGISTER(ConfirmCanvas)

void ConfirmCanvas::GetSingleton(Callback<void(Ref<ConfirmCanvas>)> callback)
{
    BaseCanvas::GetSingleton<ConfirmCanvas>(std::move(callback));
}

void ConfirmCanvas::Show(std::string title, std::string content, Action onConfirm, Action onCancel)
{
    // Texts and actions are captured by value, so they outlast the caller's arguments whenever the
    // callback runs.
    GetSingleton(Callback<void(Ref<ConfirmCanvas>)>::Unowned(
        [title = std::move(title), content = std::move(content), onConfirm, onCancel](Ref<ConfirmCanvas> canvas) {
            canvas->Open(CanvasType::PopUpPanel, false);
            canvas->Show(
                ConfirmCanvasData{.title = title, .content = content, .OnConfirm = onConfirm, .OnCancel = onCancel});
        }));
}

void ConfirmCanvas::Show(ConfirmCanvasData data)
{
    _data = std::move(data);
    const std::pair<const OptionalRef<Label>&, const std::string&> texts[] = {{titleText, _data.title},
                                                                              {contentText, _data.content},
                                                                              {confirmButtonText, _data.confirmText},
                                                                              {cancelButtonText, _data.cancelText}};
    for (const auto& [label, text] : texts)
        if (label)
            label->SetText(text);
    // The lambda holds its own copy of the action, so later changes to `_data` do not reach it.
    closeOnceCallback = {this, [onCancel = _data.OnCancel] { onCancel(); }};
}

void ConfirmCanvas::OnConfirmClick()
{
    // Without this, the `Close` below would run the cancel action as well.
    closeOnceCallback = nullptr;
    Close(false);
    // The action may ask again, which sets new data.
    const Action onConfirm = _data.OnConfirm;
    onConfirm();
}

void ConfirmCanvas::OnCancelClick()
{
    // The cancel action is not called here because closing runs it through `closeOnceCallback`.
    Close(false);
}

} // namespace ringpath::game

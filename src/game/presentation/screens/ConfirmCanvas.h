#pragma once

#include "game/presentation/screens/BaseCanvas.h"

namespace ringpath::engine {
class Label;
}

namespace ringpath::game {

/// What a confirmation asks, and what each answer does.
struct ConfirmCanvasData {
    std::string title;
    std::string content;
    std::string confirmText = "确认";
    std::string cancelText = "取消";
    Action OnConfirm;
    Action OnCancel;
};

/// The shared yes-or-no popup. Confirming runs one action after the dialog has left the stack; every other way of
/// closing it, Escape included, runs the other.
class ConfirmCanvas : public BaseCanvas {
public:
    static void Show(std::string title, std::string content, Action onConfirm, Action onCancel);
    static void GetSingleton(Callback<void(Ref<ConfirmCanvas>)> callback);

    void Show(ConfirmCanvasData data);
    void OnConfirmClick();
    void OnCancelClick();

    OptionalRef<Label> titleText;
    OptionalRef<Label> contentText;
    OptionalRef<Label> confirmButtonText;
    OptionalRef<Label> cancelButtonText;

private:
    ConfirmCanvasData _data;

    RINGPATH_FIELDS(ConfirmCanvas, BaseCanvas, titleText, contentText, confirmButtonText, cancelButtonText,
                    OnConfirmClick, OnCancelClick)
};

} // namespace ringpath::game

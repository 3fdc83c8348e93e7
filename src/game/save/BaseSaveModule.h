/*
 * Converts between a module's record type and SavedRecord, so that a derived module deals with T
 * alone. The first restore takes the pending record from the SaveManager, or else the module's
 * defaults, and passes it to OnApplyData; ApplyData does the same with a record handed to it.
 */
#pragma once

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveModule.h"

#include <optional>

namespace ringpath::game {

/// A save module whose state is a record of type T. A module gives its id, builds a record of its state, applies one,
/// and may give the record of a new game; none means that it has no defaults.
template <class T>
class BaseSaveModule : public SaveModule {
public:
    // A static member of a class template is initialised only if something uses it; naming it here
    // makes the call to Know run for T.
    BaseSaveModule() { static_cast<void>(isKnownType); }

    void TryRestoreData() final
    {
        if (hasRestored)
            return;
        T record{};
        if (SaveManager::Instance()->TryGetPendingData(ModuleID(), record)) {
            Log::Info("[SaveModule:{}] 恢复存档，数据内容如下：\n{}", ModuleID(), ToJson(record, JsonStyle::Indented));
        } else {
            Log::Info("[SaveModule:{}] ❌ 没有待还原的数据", ModuleID());
            std::optional<T> defaults = OnCreateData();
            if (!defaults) {
                // Without defaults the module settles with the state it has, but hasRestored stays
                // false, so a later call looks for a record again.
                isSettled = true;
                return;
            }
            record = std::move(*defaults);
            Log::Info("[SaveModule:{}] 🆕 创建默认数据：\n{}", ModuleID(), ToJson(record, JsonStyle::Indented));
        }
        OnApplyData(record);
        // Set after OnApplyData has returned, so a module whose apply throws does not count as
        // restored.
        hasRestored = true;
        isSettled = true;
    }

    SavedRecord CaptureData() final
    {
        SavedRecord record = CaptureQuietly();
        Log::Info(record.ToIndentedJson(fmt::format("[SaveModule:{}] 📦 捕获存档数据：\n", ModuleID())));
        return record;
    }

    void ApplyData(const SavedRecord& data) final
    {
        const T* record = Read(data);
        if (!record) {
            Log::Warning("[SaveModule:{}] ❌ 存档数据类型错误: {}", ModuleID(), data.Type());
            return;
        }
        Log::Info(data.ToIndentedJson(fmt::format("[SaveModule:{}] ✅ 外部调用恢复数据：\n", ModuleID())));
        OnApplyData(*record);
        hasRestored = true;
        isSettled = true;
    }

    bool Accepts(const SavedRecord& data) const final { return Read(data) != nullptr; }

protected:
    virtual T OnCaptureData() = 0;
    virtual void OnApplyData(const T& data) = 0;
    virtual std::optional<T> OnCreateData() { return std::nullopt; }

    SavedRecord CaptureQuietly() final { return SavedRecord::Of(OnCaptureData()); }

private:
    static inline const bool isKnownType = SavedRecord::Know<T>();

    // Turns the FormatError of a record that does not read as T into null, which Accepts and
    // ApplyData can test.
    static const T* Read(const SavedRecord& data)
    {
        try {
            return &data.As<T>();
        } catch (const FormatError&) {
            return nullptr;
        }
    }
};

} // namespace ringpath::game

#pragma once

#include "engine/scene/Node.h"
#include "game/hero/ProcessSingleton.h"
#include "game/save/BaseSaveModule.h"

#include <optional>

namespace ringpath::game {

/// A save module of counters that lives for the whole process, one instance at a time, on a node named
/// `Self::NodeName`. A new game starts from the record's defaults; without a record nothing counts.
template <class Self, class Data>
class PityModule : public BaseSaveModule<Data> {
public:
    using SaveData = Data;

    /// Makes the system on a node of its own, named after it and kept across scenes, unless it exists.
    static void AutoCreate()
    {
        if (!Instance())
            Node::CreateKept<Self>(std::string(Self::NodeName));
    }
    /// None while none lives.
    static Self* Instance() { return ProcessSingleton<Self>::Get(); }

protected:
    void OnCreate() override
    {
        if (!ProcessSingleton<Self>::Claim(static_cast<Self*>(this)))
            return;
        this->GetNode()->KeepAcrossScenes();
        SaveModule::OnCreate();
    }

    void OnDestroy() override
    {
        if (ProcessSingleton<Self>::Release(static_cast<Self*>(this)))
            SaveModule::OnDestroy();
    }

    Data OnCaptureData() override { return data.value_or(Data{}); }
    void OnApplyData(const Data& record) override { data = record; }
    std::optional<Data> OnCreateData() override { return Data{}; }

    std::optional<Data> data;

private:
    // Only `Self` derives from it.
    friend Self;
    PityModule() = default;
};

} // namespace ringpath::game

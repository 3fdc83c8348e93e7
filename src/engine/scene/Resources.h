#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Asset.h"
#include "engine/scene/FrameLoop.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace ringpath::engine {

struct Description;

/// Templates and assets by their path in the content folder, which needs no extension and ignores ASCII case.
/// Each is read once. `T` is an asset class, `Node` for a template, or a component class on a template's top node.
class Resources {
public:
    /// None when there is no such resource or it is no `T`. None too when it is faulty, which is logged once.
    template <class T>
    static Ref<T> Load(std::string_view path)
    {
        return Ref<T>::FromHandle(LoadOrLog(path, ReferenceTypeOf<T>()));
    }

    /// Calls back at the start of the next frame, with what `Load` gives.
    template <class T>
    static void LoadAsync(std::string path, Callback<void(Ref<T>)> onLoaded)
    {
        FrameLoop::Post(Action::Unowned([path = std::move(path), onLoaded = std::move(onLoaded)] {
            Guarded(onLoaded.GetOwner(), [&] { onLoaded(Load<T>(path)); });
        }));
    }

    template <class T>
    static TaskOf<Ref<T>> LoadAsync(std::string path)
    {
        co_await NextFrame();
        co_return Load<T>(path);
    }

    /// Every `T` in the folder and below it, in the order of `List`.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder)
    {
        std::vector<Ref<T>> found;
        for (const std::string& path : List(folder))
            if (const Ref<T> resource = Load<T>(path))
                found.push_back(resource);
        return found;
    }

    static std::optional<std::string> LoadText(std::string_view path);
    static bool Exists(std::string_view path);
    /// The resources in the folder ("" for all) and below it: files by name, a file's entries in their own order.
    static std::vector<std::string> List(std::string_view folder);
    /// Where a file of the content lies, after overlays.
    static std::optional<std::filesystem::path> Locate(std::string_view path);

    /// Keeps an asset that was made in code until shutdown.
    template <std::derived_from<Asset> T>
    static Ref<T> Adopt(std::unique_ptr<T> asset, std::string name)
    {
        return static_cast<T*>(&Keep(std::move(asset), std::move(name)));
    }

private:
    friend class ContentReader;

    struct Loaded {
        Handle object;
        std::exception_ptr error;
    };

    static Handle LoadOrLog(std::string_view path, const ReferenceType& wanted);
    /// Null when there is none; throws when it is faulty.
    static Object* LoadObject(std::string_view path);
    /// An asset that a field describes in place. Equal descriptions share one.
    static Object& LoadInline(const Data& data, const TypeInfo& expected);
    /// The object, or its component, that is of the wanted type.
    static Handle Select(Object* object, const ReferenceType& wanted);

    template <class Build>
    static Object& Once(const std::string& key, Build build);
    static void BuildAsset(const Description& description, const TypeInfo* type, std::string path, Handle& result);
    static Asset& Keep(std::unique_ptr<Asset> asset, std::string path);

    std::unordered_map<std::string, Loaded> loaded;
    std::vector<std::unique_ptr<Asset>> assets;
    /// The identities that assets took, all negative, so that none meets an object counted from 1.
    std::unordered_set<int> assetIds;
};

} // namespace ringpath::engine

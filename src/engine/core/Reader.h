#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/TypeInfo.h"

#include <cstdint>
#include <span>
#include <typeinfo>

namespace ringpath::engine {

/// What a reference field can point to.
struct ReferenceType {
    const std::type_info& type;
    bool (*accepts)(const Object* object);
    /// Only for assets, which can also be described in place.
    const TypeInfo& (*assetType)() = nullptr;
    /// Only for assets that have a stand-in for when they are missing.
    Handle (*placeholder)() = nullptr;
};

/// A method of one object, bound by name in a template.
struct BoundMethod {
    Handle target;
    const TypeInfo::Method* method = nullptr;
};

/// Turns data into typed values, and knows which field it is in when that fails. As it stands it reads stored data,
/// forgivingly and without references; content is read by a stricter subclass.
class Reader {
public:
    /// Names the field being read while it lives.
    class Step {
    public:
        Step(Reader& reader, std::string_view field) : reader(reader) { reader.path.push_back(field); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
        ~Step() { reader.path.pop_back(); }

    private:
        Reader& reader;
    };

    virtual ~Reader() = default;

    virtual bool IsAuthored() const { return false; }
    virtual Handle ReadReference(const Data& data, const ReferenceType& wanted);
    virtual BoundMethod ReadMethod(const Data& data);

    bool ReadBool(const Data& data) const;
    std::int64_t ReadInteger(const Data& data, std::int64_t least, std::int64_t most) const;
    float ReadFloat(const Data& data) const;
    double ReadDouble(const Data& data) const;
    const std::string& ReadText(const Data& data) const;
    int ReadEnum(const Data& data, std::span<const EnumMember> members) const;
    Color ReadColor(const Data& data) const;
    /// A list's items, which must number from `least` to `most`.
    std::span<const Data> ReadList(const Data& data, std::size_t least = 0, std::size_t most = SIZE_MAX) const;
    std::span<const Data> ReadMap(const Data& data) const;

    /// Null, or an empty text where a record or a container is expected.
    bool MeansNothing(const Data& data) const { return data.IsNull() || (data.IsScalar() && data.text.empty()); }
    [[noreturn]] void Fail(const Data& data, std::string_view complaint) const;

private:
    template <class T>
    T Expect(const Data& data, std::optional<T> value, std::string_view expected) const;

    std::vector<std::string_view> path;
};

} // namespace ringpath::engine

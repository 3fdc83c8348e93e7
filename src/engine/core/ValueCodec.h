/*
 * Converts typed values to and from `Data` and copies them, with one codec chosen at compile time
 * for each type. Codecs of containers and optional values call the codecs of what they hold, so
 * nested types work without further code. `Reflection` wraps the codec of each described member in
 * plain function pointers, from which `TypeInfo` tables are built. Record codecs go back through
 * such a table, which closes the circle. A `CloneMap` is handed down through each copy so that
 * references at any depth can be remapped.
 */
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ordered.h"
#include "engine/core/Reader.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <boost/describe/members.hpp>

#include <array>
#include <concepts>
#include <limits>
#include <memory>
#include <optional>

namespace ringpath::engine {

/// How a field of type `T` is read, written and copied. Specialise it to let fields have a new kind of type.
template <class T>
struct ValueCodec;

template <class T>
Data ToData(const T& value)
{
    return ValueCodec<T>::Write(value);
}

/// Reads stored data: a field that is missing or null keeps its default, and an unknown one is ignored.
/// A value of the wrong type is a `FormatError`.
template <class T>
T FromData(const Data& data)
{
    T value{};
    Reader reader;
    ValueCodec<T>::Read(value, data, reader);
    return value;
}

/// A copy of the listed fields that shares no record with the original.
template <class T>
T DeepCopy(const T& original)
{
    T copy{};
    // With an empty map `Remap` returns handles unchanged, so references in the copy still point
    // to the same objects.
    ValueCodec<T>::Copy(original, copy, CloneMap());
    return copy;
}

/// Turns the lists of `RINGPATH_FIELDS` and `RINGPATH_RECORD` into tables.
struct Reflection {
    /// The table of the class, or of its nearest base that has a list.
    template <class Class>
    static const TypeInfo& OfClass()
    {
        return Class::StaticType();
    }

    // The table is built on first use and then shared. It is flat: inherited members are listed
    // with the record's own, and `base` stays null.
    template <class Record>
    static const TypeInfo& OfRecord()
    {
        static const TypeInfo type = [] {
            TypeInfo table;
            AddMembers<Record, Record>(table, Members<Record, boost::describe::mod_inherited>{});
            return table;
        }();
        return type;
    }

    // Describes the class's own members and takes the rest from its base. The base's fields are
    // copied in front, but its methods are not, since `FindMethod` climbs to them through `base`.
    template <class Class>
    static TypeInfo DescribeClass(std::string_view name)
    {
        TypeInfo table{.name = name};
        if constexpr (!std::same_as<typename Class::DescribedBase, Object>) {
            static_assert(std::derived_from<Class, typename Class::DescribedBase>);
            table.base = &OfClass<typename Class::DescribedBase>();
            table.fields = table.base->fields;
        }
        AddMembers<Class, Object>(table, Members<Class, boost::describe::mod_any_member>{});
        // For an abstract class, or one without a default constructor, `create` stays null.
        if constexpr (std::is_default_constructible_v<Class>)
            table.create = []() -> std::unique_ptr<Object> { return Class::template Construct<Class>(); };
        return table;
    }

private:
    // Private and protected members are included whatever else is asked for.
    template <class T, unsigned which>
    using Members = boost::describe::describe_members<T, boost::describe::mod_any_access | which>;

    // `Instance` is the type behind the `void*` that the table's functions receive: `Object` for
    // classes, the record itself for records. The fold runs from left to right, so the table keeps
    // the order of the list.
    template <class T, class Instance, template <class...> class List, class... Member>
    static void AddMembers([[maybe_unused]] TypeInfo& table, List<Member...>)
    {
        (AddMember<T, Instance, Member::pointer>(table, Member::name), ...);
    }

    template <class T, class Instance, auto method>
        requires std::is_member_function_pointer_v<decltype(method)>
    static void AddMember(TypeInfo& table, std::string_view name)
    {
        // The method is a template argument, so the lambda captures nothing and converts to a
        // plain function pointer.
        table.methods.push_back({name, [](Object& instance) { (static_cast<T&>(instance).*method)(); }});
    }

    // A `void*` may only be cast back to the type it was made from, so it becomes an `Instance`
    // first. The second cast then finds the `T` around it, adjusting the address if the base does
    // not lie at its start. Constness is dropped to let one function serve reading and writing, so
    // whoever writes must pass an instance that is not const.
    template <class T, class Instance, auto member>
    static auto& MemberOf(const void* instance)
    {
        return static_cast<T*>(static_cast<Instance*>(const_cast<void*>(instance)))->*member;
    }

    template <class T, class Instance, auto member>
        requires std::is_member_object_pointer_v<decltype(member)>
    static void AddMember(TypeInfo& table, std::string_view name)
    {
        using Value = std::remove_cvref_t<decltype(std::declval<T>().*member)>;
        using Codec = ValueCodec<Value>;
        static constexpr auto& of = MemberOf<T, Instance, member>;

        TypeInfo::Field& field = table.fields.emplace_back();
        field.name = name;
        field.read = [](void* instance, const Data& data, Reader& reader) { Codec::Read(of(instance), data, reader); };
        field.write = [](const void* instance) { return Codec::Write(of(instance)); };
        field.copy = [](const void* from, void* to, const CloneMap& twins) { Codec::Copy(of(from), of(to), twins); };
        // The nested `requires` tests the value of `isRequired` and not just its presence. Codecs
        // without it, and those that set it to false, leave `isUnfilled` null.
        if constexpr (requires { requires Codec::isRequired; })
            field.isUnfilled = [](const void* instance) { return !of(instance).WasSet(); };
    }
};

/// The base of codecs for values that hold no reference.
template <class T>
struct CopiedByValue {
    static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

template <>
struct ValueCodec<bool> : CopiedByValue<bool> {
    static void Read(bool& value, const Data& data, Reader& reader) { value = reader.ReadBool(data); }
    static Data Write(bool value) { return Data::Bare(value ? "true" : "false"); }
};

template <std::integral T>
struct ValueCodec<T> : CopiedByValue<T> {
    using Limits = std::numeric_limits<T>;
    // A signed 64-bit type has 63 digits and passes; an unsigned one has 64 and is refused, as its
    // upper half would not fit.
    static_assert(Limits::digits < 64, "stored integers fit 64 signed bits");

    static void Read(T& value, const Data& data, Reader& reader)
    {
        value = static_cast<T>(reader.ReadInteger(data, Limits::min(), Limits::max()));
    }
    // Small types are promoted to `int` here, so a `std::uint8_t` of 65 is written as 65 and not
    // as a letter.
    static Data Write(T value) { return Data::Bare(std::to_string(value)); }
};

template <std::floating_point T>
struct ValueCodec<T> : CopiedByValue<T> {
    // The two overloads pick the reader's function by precision; a codec uses the one that matches
    // its `T`.
    static void Read(float& value, const Data& data, Reader& reader) { value = reader.ReadFloat(data); }
    static void Read(double& value, const Data& data, Reader& reader) { value = reader.ReadDouble(data); }
    static Data Write(T value)
    {
        // Negative zero would come back from the JSON parser as 0, and change a checksum.
        std::string digits = value == 0 ? "0" : fmt::to_string(value);
        // JSON has no bare form for infinity or NaN, so these are written as quoted text.
        return std::isfinite(value) ? Data::Bare(std::move(digits)) : Data::Quoted(std::move(digits));
    }
};

template <>
struct ValueCodec<std::string> : CopiedByValue<std::string> {
    static void Read(std::string& value, const Data& data, Reader& reader) { value = reader.ReadText(data); }
    static Data Write(const std::string& value) { return Data::Quoted(value); }
};

/// Stored as numbers, and read by name or number.
template <NamedEnum E>
struct ValueCodec<E> : CopiedByValue<E> {
    static void Read(E& value, const Data& data, Reader& reader)
    {
        value = static_cast<E>(reader.ReadEnum(data, EnumMembers<E>()));
    }
    static Data Write(E value) { return ToData(static_cast<int>(value)); }
};

/// `[x, y, z]`, or one number for all. Three components may be given as two, which leaves z as it was.
template <glm::length_t N, class T>
struct ValueCodec<glm::vec<N, T>> : CopiedByValue<glm::vec<N, T>> {
    static void Read(glm::vec<N, T>& value, const Data& data, Reader& reader)
    {
        // A single number is read into x and then spread, so 2 becomes (2, 2, 2).
        if (data.IsScalar()) {
            ValueCodec<T>::Read(value.x, data, reader);
            value = glm::vec<N, T>(value.x);
            return;
        }
        // The lower limit is 2 only for three components. Given `[1, 2]`, the loop sets x and y
        // and never touches z; other sizes need exactly N items.
        for (glm::length_t i = 0; const Data& item : reader.ReadList(data, N == 3 ? 2 : N, N))
            ValueCodec<T>::Read(value[i++], item, reader);
    }
    static Data Write(const glm::vec<N, T>& value)
    {
        Data list = Data::List();
        for (glm::length_t i = 0; i < N; ++i)
            list.items.push_back(ToData(value[i]));
        return list;
    }
};

/// `[x, y, width, height]`.
template <>
struct ValueCodec<Rect> : CopiedByValue<Rect> {
    static void Read(Rect& value, const Data& data, Reader& reader)
    {
        // Going through `Vector4` gives rectangles the same list form and the same checks as
        // vectors.
        Vector4 numbers;
        ValueCodec<Vector4>::Read(numbers, data, reader);
        value = {numbers.x, numbers.y, numbers.z, numbers.w};
    }
    static Data Write(const Rect& value) { return ToData(Vector4(value.Min(), value.Size())); }
};

template <>
struct ValueCodec<Color> : CopiedByValue<Color> {
    static void Read(Color& value, const Data& data, Reader& reader) { value = reader.ReadColor(data); }
    static Data Write(Color value) { return ToData(Vector4(value.r, value.g, value.b, value.a)); }
};

/// Left untyped, for its holder to interpret.
template <>
struct ValueCodec<Data> : CopiedByValue<Data> {
    static void Read(Data& value, const Data& data, Reader&) { value = data; }
    static Data Write(const Data& value) { return value; }
};

template <class Record>
    requires boost::describe::has_describe_members<Record>::value
struct ValueCodec<Record> {
    static void Read(Record& value, const Data& data, Reader& reader)
    {
        // `OnLoaded` may rely on the fields, so it runs after all of them are read. An `Error`
        // from it is reported against this record's data.
        Reflection::OfRecord<Record>().Read(&value, data, reader);
        try {
            NoteLoaded(value);
        } catch (const Error& error) {
            reader.Fail(data, error.what());
        }
    }
    static Data Write(const Record& value) { return Reflection::OfRecord<Record>().Write(&value); }
    static void Copy(const Record& from, Record& to, const CloneMap& twins)
    {
        Reflection::OfRecord<Record>().Copy(&from, &to, twins);
        // A copy gets the same call, which lets a record rebuild what its listed fields do not
        // carry. Here an error passes straight to the caller.
        NoteLoaded(to);
    }

private:
    static void NoteLoaded(Record& value)
    {
        if constexpr (requires { value.OnLoaded(); })
            value.OnLoaded();
    }
};

/// A value that may be absent, which is stored as null.
template <class Holder, class T>
struct NullableCodec {
    static void Read(Holder& value, const Data& data, Reader& reader)
    {
        // In stored data, what `MeansNothing` accepts also counts as absent. Text is exempt and
        // goes to its own codec, and authored data must say null.
        if (data.IsNull() || (!std::same_as<T, std::string> && !reader.IsAuthored() && reader.MeansNothing(data)))
            value = {};
        else
            ValueCodec<T>::Read(Fill(value), data, reader);
    }
    static Data Write(const Holder& value) { return value ? ToData(*value) : Data(); }
    static void Copy(const Holder& from, Holder& to, const CloneMap& twins)
    {
        // The copy gets a newly made value, so a `std::shared_ptr` never shares its record with
        // the original. Two pointers to one record become pointers to two.
        if (from)
            ValueCodec<T>::Copy(*from, Fill(to), twins);
        else
            to = {};
    }

private:
    static T& Fill(std::optional<T>& value) { return value.emplace(T()); }
    // A new record replaces the old one before reading. Missing fields thus get the defaults of
    // `T`, not leftovers, and other holders of the old record see no change.
    static T& Fill(std::shared_ptr<T>& value) { return *(value = std::make_shared<T>()); }
};

template <class T>
struct ValueCodec<std::optional<T>> : NullableCodec<std::optional<T>, T> {};
template <class T>
struct ValueCodec<std::shared_ptr<T>> : NullableCodec<std::shared_ptr<T>, T> {};

template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static void Read(List& list, const Data& data, Reader& reader)
    {
        const std::span<const Data> items = reader.ReadList(data);
        list.clear();
        list.reserve(items.size());
        for (const Data& each : items) {
            Item item{};
            // A null item still takes its place with a default value: `[1, null, 3]` read as
            // integers gives 1, 0, 3.
            if (!each.IsNull())
                ValueCodec<Item>::Read(item, each, reader);
            list.insert(list.end(), std::move(item));
        }
    }
    static Data Write(const List& list)
    {
        Data data = Data::List();
        data.items.reserve(list.size());
        for (const Item& item : list)
            data.items.push_back(ToData(item));
        return data;
    }
    // The target is cleared first, so it must not be the same list as the source. Each item goes
    // through its codec, since plain assignment would neither remap references nor separate shared
    // records.
    static void Copy(const List& from, List& to, const CloneMap& twins)
    {
        to.clear();
        to.reserve(from.size());
        for (const Item& original : from) {
            Item item{};
            ValueCodec<Item>::Copy(original, item, twins);
            to.insert(to.end(), std::move(item));
        }
    }
};

template <class T>
struct ValueCodec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <class T>
struct ValueCodec<OrderedSet<T>> : ListCodec<OrderedSet<T>> {};

/// Keys are texts, integers or enums.
template <class Key, class Value>
struct ValueCodec<OrderedMap<Key, Value>> {
    using Map = OrderedMap<Key, Value>;

    static void Read(Map& map, const Data& data, Reader& reader)
    {
        map.clear();
        for (const Data& entry : reader.ReadMap(data)) {
            const Reader::Step step(reader, entry.key);
            Key key{};
            // The key is wrapped as quoted data with the entry's line and file, so that the
            // ordinary codec can parse it and failures keep their position. The key "7" of an
            // integer map is read just like the value "7".
            ValueCodec<Key>::Read(key, {Data::Kind::Quoted, entry.line, {}, entry.key, {}, entry.file}, reader);
            // The entry is made before the null test, so a key with a null value stays in the map
            // with a default value.
            Value& value = map[key];
            if (!entry.IsNull())
                ValueCodec<Value>::Read(value, entry, reader);
        }
    }
    static Data Write(const Map& map)
    {
        Data data = Data::Map();
        // A key is stored as the text its codec writes, so an enum key appears as its number.
        for (const auto& [key, value] : map)
            data.Append(ToData(key).text, ToData(value));
        return data;
    }
    // Keys are taken over as they are and only values pass through a codec, so a reference used as
    // a key would not be remapped. The two maps must be different objects.
    static void Copy(const Map& from, Map& to, const CloneMap& twins)
    {
        to.clear();
        for (const auto& [key, value] : from)
            ValueCodec<Value>::Copy(value, to[key], twins);
    }
};

class Asset;

template <class T>
ReferenceType ReferenceTypeOf()
{
    // The test is a `dynamic_cast`, so objects of derived classes are accepted as well.
    ReferenceType type{typeid(T), [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; }};
    if constexpr (std::derived_from<T, Asset>)
        type.assetType = &Reflection::OfClass<T>;
    // Types without a `Placeholder` leave this unset. The lambda delays the call until a
    // placeholder is asked for.
    if constexpr (requires { T::Placeholder(); })
        type.placeholder = [] { return T::Placeholder().GetHandle(); };
    return type;
}

/// References are authored and cloned, and never stored.
template <class T>
struct ValueCodec<Ref<T>> {
    static constexpr bool isRequired = true;

    static void Read(Ref<T>& value, const Data& data, Reader& reader)
    {
        value = Ref<T>::FromHandle(reader.ReadReference(data, ReferenceTypeOf<T>()));
    }
    // Writes null, which `TypeInfo::Read` skips, so loading stored data leaves the reference as it
    // was.
    static Data Write(const Ref<T>&) { return {}; }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& twins)
    {
        // A handle to something inside the cloned tree becomes that of its copy; one that points
        // outside stays the same.
        to = Ref<T>::FromHandle(twins.Remap(from.GetHandle()));
    }
};

template <class T>
struct ValueCodec<OptionalRef<T>> : ValueCodec<Ref<T>> {
    // Hides the inherited value, so an empty reference of this type is not reported as unfilled.
    static constexpr bool isRequired = false;
};

} // namespace ringpath::engine

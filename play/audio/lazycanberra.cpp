// libcanberra's functions that the bell calls, passed on to the library opened at the
// first. The two that take their properties as a list of arguments hand them over as a
// property list.
#include "play/audio/lazylibrary.h"

#include <canberra.h>

#include <cstdarg>

namespace {

const char* const Canberra = SUMSTACK_CANBERRA_LIBRARY;

template <typename Function> Function Real(const char* name)
{
    return sumstack::audio::Resolved<Function>(Canberra, name);
}

// The pairs of property name and text up to the closing null, as a property list.
int PropertiesFrom(va_list pairs, ca_proplist** properties)
{
    static const auto create = Real<decltype(&ca_proplist_create)>("ca_proplist_create");
    static const auto sets = Real<decltype(&ca_proplist_sets)>("ca_proplist_sets");
    static const auto destroy = Real<decltype(&ca_proplist_destroy)>("ca_proplist_destroy");
    if (const int failed = create(properties); failed != CA_SUCCESS)
        return failed;
    while (const char* name = va_arg(pairs, const char*)) {
        const char* text = va_arg(pairs, const char*);
        if (const int failed = sets(*properties, name, text); failed != CA_SUCCESS) {
            destroy(*properties);
            return failed;
        }
    }
    return CA_SUCCESS;
}

// Calls call with the pairs as a property list, which goes when it returns.
template <typename Call> int WithProperties(va_list pairs, Call call)
{
    static const auto destroy = Real<decltype(&ca_proplist_destroy)>("ca_proplist_destroy");
    ca_proplist* properties = nullptr;
    if (const int failed = PropertiesFrom(pairs, &properties); failed != CA_SUCCESS)
        return failed;
    const int result = call(properties);
    destroy(properties);
    return result;
}

} // namespace

extern "C" {

int ca_context_create(ca_context** c) { SUMSTACK_PASS_ON(Canberra, ca_context_create, c); }

int ca_context_destroy(ca_context* c) { SUMSTACK_PASS_ON(Canberra, ca_context_destroy, c); }

int ca_context_change_props(ca_context* c, ...)
{
    static const auto change
        = Real<decltype(&ca_context_change_props_full)>("ca_context_change_props_full");
    va_list pairs;
    va_start(pairs, c);
    const int result
        = WithProperties(pairs, [&](ca_proplist* properties) { return change(c, properties); });
    va_end(pairs);
    return result;
}

int ca_context_play(ca_context* c, uint32_t id, ...)
{
    static const auto play = Real<decltype(&ca_context_play_full)>("ca_context_play_full");
    va_list pairs;
    va_start(pairs, id);
    const int result = WithProperties(
        pairs, [&](ca_proplist* properties) { return play(c, id, properties, nullptr, nullptr); });
    va_end(pairs);
    return result;
}

} // extern "C"

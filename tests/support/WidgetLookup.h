#pragma once

#include <QByteArray>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <type_traits>

// The widget of `window` with the object name `name`: windows keep their widgets private, and a
// test finds them as a user does, by what they are. Widgets of another window opened from this
// one do not count, so two windows may both have an "okButton". A name that finds no widget, or
// more than one, stops the test with the name, since every use after it would fail anyway.
template <typename T> T *widget(const QWidget &window, const char *name)
{
    T *found = nullptr;
    int count = 0;
    for (T *candidate : window.findChildren<T *>(QString::fromLatin1(name))) {
        bool ownWidget = true;
        if constexpr (std::is_base_of_v<QWidget, T>)
            ownWidget = candidate->window() == window.window();
        if (ownWidget) {
            found = candidate;
            ++count;
        }
    }
    if (count != 1) {
        std::fprintf(stderr, "%s widget \"%s\" of %s\n", count == 0 ? "no" : "more than one", name,
                     window.metaObject()->className());
        std::abort();
    }
    return found;
}

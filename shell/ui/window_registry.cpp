// Single-instance loading and unloading of tool windows; see window_registry.h.
#include "shell/ui/window_registry.h"

#include <algorithm>

namespace sky {

WindowRegistry::WindowRegistry(SharedState& state) : state_(state) {}

WindowRegistry::Entry* WindowRegistry::Find(ToolWindow id) {
    auto entry = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.Id == id; });
    return entry != entries_.end() ? &*entry : nullptr;
}

const WindowRegistry::Entry* WindowRegistry::Find(ToolWindow id) const {
    return const_cast<WindowRegistry*>(this)->Find(id);
}

void WindowRegistry::Register(ToolWindow id, Factory factory) {
    if (Entry* known = Find(id)) {
        known->Make = std::move(factory);
        return;
    }
    // Members of one object lie in the order of their declaration, so the flags' addresses give the order
    // in which the shared state declares them.
    const Flag* flag = &OpenFlag(id);
    auto later = std::find_if(entries_.begin(), entries_.end(), [this, flag](const Entry& e) {
        return std::less<const Flag*>()(flag, &OpenFlag(e.Id));
    });
    entries_.insert(later, Entry{id, std::move(factory), nullptr});
}

bool WindowRegistry::HasFactory(ToolWindow id) const {
    const Entry* entry = Find(id);
    return entry != nullptr && static_cast<bool>(entry->Make);
}

QWidget* WindowRegistry::Loaded(ToolWindow id) const {
    const Entry* entry = Find(id);
    // A window that has run its unload steps is gone even while Qt has still to delete it.
    return entry != nullptr && entry->Window != nullptr && IsSet(OpenFlag(id)) ? entry->Window.data()
                                                                               : nullptr;
}

QWidget* WindowRegistry::Load(ToolWindow id) {
    if (QWidget* window = Loaded(id)) {
        return window;
    }
    Entry* entry = Find(id);
    if (entry == nullptr || !entry->Make) {
        return nullptr;
    }
    QWidget* window = entry->Make();
    window->setAttribute(Qt::WA_DeleteOnClose);
    entry->Window = window;
    return window;
}

QWidget* WindowRegistry::Open(ToolWindow id) {
    QWidget* window = Load(id);
    if (window == nullptr) {
        return nullptr;
    }
    if (window->isMinimized()) {
        window->showNormal();
    } else {
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}

void WindowRegistry::Unload(ToolWindow id) {
    if (QWidget* window = Loaded(id)) {
        window->close();
    }
}

void WindowRegistry::UnloadAll() {
    // A window's unload steps may unload another window, never register one: the list stays as it is.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Unload(entries_[i].Id);
    }
}

} // namespace sky

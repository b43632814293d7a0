/*
 * Keeps the host-wide switches of the form runtime in one function-local Settings record: whether
 * a modeless Show is allowed, which form is the start-up form, and whether shutdown has begun.
 * FormUnloaded applies the program-end rule when the start-up form unloads. Reset puts every field
 * back to its default, and it is registered as a test reset step during static initialisation.
 */
#include "platform/forms/form/FormSettings.h"

#include "platform/forms/form/Form.h"
#include "platform/win/loop/MessageLoop.h"
#include "platform/win/test/TestApi.h"

#include <exception>

namespace forms {

namespace {

struct Settings {
    bool modelessAllowed = true;
    // The start-up form's object pointer value from ole::PtrOfObject; 0 means none is set.
    uint32_t startupForm = 0;
    bool shuttingDown = false;
};

Settings& Current() {
    static Settings settings;
    return settings;
}

[[maybe_unused]] const bool g_resetAdded = (win::test::AddResetStep(&FormSettings::Reset), true);

} // namespace

bool FormSettings::ModelessFormsAllowed() {
    return Current().modelessAllowed;
}

void FormSettings::SetModelessFormsAllowed(bool allowed) {
    Current().modelessAllowed = allowed;
}

void FormSettings::SetStartupForm(Form* form) {
    Current().startupForm = ole::PtrOfObject(form);
}

bool FormSettings::IsStartupForm(const Form& form) {
    // The zero test keeps a cleared start-up form from matching any form.
    return Current().startupForm != 0 && Current().startupForm == ole::PtrOfObject(&form);
}

bool FormSettings::ShuttingDown() {
    return Current().shuttingDown;
}

void FormSettings::FormUnloaded(Form& form) {
    if (!IsStartupForm(form) || Current().shuttingDown)
        return;
    // Set before the other forms unload, so the FormUnloaded calls their unloads make return at
    // once instead of starting shutdown again.
    Current().shuttingDown = true;
    // Past a form whose unload fails (its own event code): the rest go and the program ends,
    // then the first failure reaches the caller.
    std::exception_ptr failed;
    // The form that triggered shutdown is skipped; each other loaded form gets a code unload.
    for (const auto& other : Form::LoadedForms()) {
        if (other.Get() == &form)
            continue;
        try {
            other->UnloadForm(Form::kUnloadFormCode);
        } catch (...) {
            if (!failed)
                failed = std::current_exception();
        }
    }
    win::PostQuitMessage(0);
    if (failed)
        std::rethrow_exception(failed);
}

void FormSettings::Reset() {
    Current() = Settings{};
}

} // namespace forms

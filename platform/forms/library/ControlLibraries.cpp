/*
 * Loads control libraries (shared objects named lib<Name>.so) on demand and keeps one record per
 * loaded library in a process-wide list, so each library is opened and registered only once. Load
 * finds the file in the executable's folder, then the platform library's folder, then on the
 * library search path, and runs its DllRegisterServer export. CreateObject sits on top of Load and
 * resolves a ProgID's first part to a library when the class registry does not know the class yet.
 * FreeUnused and a platform reset step both withdraw a library's registrations through
 * DllUnregisterServer before it leaves the list.
 */
#include "platform/forms/library/ControlLibraries.h"

#include "platform/base/TextCase.h"
#include "platform/forms/app/App.h"
#include "platform/forms/controls/StandardControls.h"
#include "platform/ole/error/Error.h"
#include "platform/ole/error/HResult.h"
#include "platform/ole/registry/ClassRegistry.h"
#include "platform/win/kernel/Modules.h"
#include "platform/win/test/TestApi.h"

#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <vector>

namespace forms {

namespace {

using ServerExport = ole::HRESULT (*)();

struct LoadedLibrary {
    std::string name;
    win::HMODULE module;
};

std::vector<LoadedLibrary>& Libraries() {
    // Function-local so the list exists whenever it is first used, including from the reset step
    // that g_resetAdded adds during static initialisation.
    static std::vector<LoadedLibrary> libraries;
    return libraries;
}

LoadedLibrary* FindLoaded(std::string_view name) {
    for (LoadedLibrary& library : Libraries()) {
        // Case-insensitive, so "rowbox" finds a library loaded as "Rowbox".
        if (base::EqualsNoCase(library.name, name)) {
            return &library;
        }
    }
    return nullptr;
}

ServerExport Export(win::HMODULE module, const char* name) {
    // Through void (*)() so the compiler accepts the change of signature; the export has this one.
    return reinterpret_cast<ServerExport>(
        reinterpret_cast<void (*)()>(win::GetProcAddress(module, name)));
}

std::string ExecutableFolder() {
    std::string path(4096, '\0');
    const win::DWORD n =
        win::GetModuleFileNameA({}, path.data(), static_cast<win::DWORD>(path.size()));
    // A result that fills the whole buffer may be truncated, so it is dropped and the path becomes
    // empty.
    path.resize(n < path.size() ? n : 0);
    return FolderOf(path);
}

// Where the platform library itself lies; control libraries are built beside it.
std::string PlatformFolder() {
    Dl_info info{};
    // ExecutableFolder is code in this library, so dladdr on its address reports the shared object
    // that holds this file's code.
    if (dladdr(reinterpret_cast<void*>(&ExecutableFolder), &info) == 0 || !info.dli_fname) {
        return {};
    }
    return FolderOf(info.dli_fname);
}

// ProgIDs compare without regard to case, file names do not: find the file whose name matches.
std::string FindLibraryFile(const std::string& folder, std::string_view fileName) {
    // The error_code overloads keep a missing or unreadable folder from throwing; a failed
    // iterator simply yields no entries.
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
        return {};
    }
    // Directory order is unspecified, so when two files differ only in case, either may be
    // returned.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (base::EqualsNoCase(entry.path().filename().string(), fileName) &&
            entry.is_regular_file(error)) {
            return entry.path().string();
        }
    }
    return {};
}

std::string FileNameOf(std::string_view name) {
    // "Rowbox" becomes "libRowbox.so".
    return "lib" + std::string(name) + ".so";
}

// 711 with what was looked for, so a mistyped name or a library in the wrong place shows itself.
[[noreturn]] void InvalidClass(const std::string& why) {
    ole::RaiseError(ole::ERR_INVALID_CLASS_STRING,
                    ole::RuntimeErrorText(ole::ERR_INVALID_CLASS_STRING) + ": " + why);
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Null with `why` set when neither folder nor the library search path gives a library that loads.
win::HMODULE OpenLibrary(std::string_view name, std::string& why) {
    const std::string fileName = FileNameOf(name);
    std::string folders;
    std::string unloadable;
    for (const std::string& folder : {ExecutableFolder(), PlatformFolder()}) {
        if (folder.empty()) {
            continue;
        }
        // Builds the list used in the message, e.g. "A, B" when both folders are known.
        folders += (folders.empty() ? "" : ", ") + folder;
        const std::string path = FindLibraryFile(folder, fileName);
        if (path.empty()) {
            continue;
        }
        if (const win::HMODULE module = win::LoadLibraryA(path.c_str())) {
            return module;
        }
        // Only the first file that was found but failed to load is reported.
        if (unloadable.empty()) {
            unloadable = path;
        }
    }
    // The bare file name, with no folder, leaves the search to the platform loader.
    if (const win::HMODULE module = win::LoadLibraryA(fileName.c_str())) {
        return module;
    }
    // For "Rowbox" found nowhere, `why` reads "libRowbox.so was looked for in A, B and on the
    // library search path".
    why = unloadable.empty()
              ? fileName + " was looked for in " + folders + " and on the library search path"
              : unloadable + " was found but did not load";
    return {};
}

std::string FileOf(win::HMODULE module) {
    std::string path(4096, '\0');
    const win::DWORD n =
        win::GetModuleFileNameA(module, path.data(), static_cast<win::DWORD>(path.size()));
    path.resize(n < path.size() ? n : 0);
    return path;
}

// "Rowbox" for ".../libRowbox.so"; `fallback` when the file name is not of that shape.
std::string NameFromFile(win::HMODULE module, std::string_view fallback) {
    const std::string file = std::filesystem::path(FileOf(module)).filename().string();
    // "libRowbox.so" has 12 characters, so substr(3, 6) is "Rowbox"; the size check rules out an
    // empty middle such as "lib.so".
    if (file.size() > 6 && file.starts_with("lib") && file.ends_with(".so") &&
        base::EqualsNoCase(std::string_view(file).substr(3, file.size() - 6), fallback)) {
        return file.substr(3, file.size() - 6);
    }
    return std::string(fallback);
}

[[noreturn]] void CannotLoad(std::string_view library, const std::string& why) {
    InvalidClass("no library " + Quoted(library) + " could be loaded (" + why + ")");
}

// Its factories live in its code: they are withdrawn before the code goes.
void Unregister(win::HMODULE module) {
    if (const ServerExport unregisterServer = Export(module, "DllUnregisterServer")) {
        unregisterServer();
    }
}

// A platform reset closes every library after this step.
void ForgetLibraries() {
    // Modules are not freed here, and the list is emptied so later loads open the libraries again.
    for (const LoadedLibrary& library : Libraries()) {
        Unregister(library.module);
    }
    Libraries().clear();
}

[[maybe_unused]] const bool g_resetAdded = (win::test::AddResetStep(&ForgetLibraries), true);

} // namespace

std::string_view LibraryNameOf(std::string_view progId) {
    const size_t dot = progId.find('.');
    // "Rowbox.KSListBox" gives "Rowbox"; "Rowbox" with no dot and ".X" both give an empty view.
    return dot == std::string_view::npos ? std::string_view{} : progId.substr(0, dot);
}

win::HMODULE ControlLibraries::Load(std::string_view libraryName) {
    // The cache is checked before the name is validated, so a library already loaded returns at
    // once under any case.
    if (const LoadedLibrary* loaded = FindLoaded(libraryName)) {
        return loaded->module;
    }
    if (libraryName.empty() || libraryName.find('/') != std::string_view::npos) {
        CannotLoad(libraryName, "a library name is one word without a folder");
    }
    std::string why;
    const win::HMODULE module = OpenLibrary(libraryName, why);
    if (!module) {
        CannotLoad(libraryName, why);
    }
    // A library without this export is freed again and never enters the list.
    const ServerExport registerServer = Export(module, "DllRegisterServer");
    if (registerServer == nullptr) {
        why = FileOf(module) + " exports no DllRegisterServer";
        win::FreeLibrary(module);
        CannotLoad(libraryName, why);
    }
    // The file's own spelling names the component: "rowbox.kslistbox" still titles "Rowbox".
    const std::string name = NameFromFile(module, libraryName);
    // The component is made known before registerServer runs, so registration already finds it.
    App::Component(name, module);
    if (ole::Failed(registerServer())) {
        why = FileOf(module) + " failed to register its classes";
        win::FreeLibrary(module);
        CannotLoad(libraryName, why);
    }
    // Recorded only after registration succeeds; every failure path above raises first, so a later
    // call tries the load afresh.
    Libraries().push_back(LoadedLibrary{name, module});
    return module;
}

ole::Ptr<ole::Object> ControlLibraries::CreateObject(std::string_view progId) {
    if (!ole::ClassRegistry::Find(progId)) {
        const std::string_view library = LibraryNameOf(progId);
        // "Rowbox." is rejected because its size is exactly the library part plus the dot.
        if (library.empty() || progId.size() == library.size() + 1) {
            InvalidClass(Quoted(progId) + " is not a ProgID (Library.Class)");
        }
        // The standard controls live in this library itself; anything else is loaded from disk.
        if (base::EqualsNoCase(library, "VB")) {
            RegisterStandardControls();
        } else if (const win::HMODULE module = Load(library); !ole::ClassRegistry::Find(progId)) {
            InvalidClass(FileOf(module) + " registers no class " + Quoted(progId));
        }
    }
    return ole::ClassRegistry::Create(progId);
}

size_t ControlLibraries::FreeUnused() {
    size_t freed = 0;
    auto& libraries = Libraries();
    for (auto it = libraries.begin(); it != libraries.end();) {
        const ServerExport canUnload = Export(it->module, "DllCanUnloadNow");
        // Only an exact S_OK frees the library; S_FALSE, a failing code, or a missing export keeps
        // it.
        if (canUnload == nullptr || canUnload() != ole::S_OK) {
            ++it;
            continue;
        }
        // Unregistration comes before FreeLibrary because the factories being withdrawn live in
        // the library's code.
        Unregister(it->module);
        win::FreeLibrary(it->module);
        // erase returns the next element, so the loop does not advance `it` again.
        it = libraries.erase(it);
        ++freed;
    }
    return freed;
}

bool ControlLibraries::IsLoaded(std::string_view libraryName) {
    return FindLoaded(libraryName) != nullptr;
}

size_t ControlLibraries::LoadedCount() {
    return Libraries().size();
}

} // namespace forms

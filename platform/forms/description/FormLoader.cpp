/*
 * Turns static form descriptions into live forms. Realise sets the form's own properties and menus
 * at once but stores a builder that sizes the client area and sites the controls only when the
 * form calls it. SiteControls creates each control, standard ones from the class registry and
 * others from control libraries inside an Extender, then lets its listed properties by name.
 * ValueOf and BuildBag turn literal values, fonts and picture ids into variants for both paths.
 * Sizes arrive in twips and are rounded to pixels.
 */
#include "platform/forms/description/FormLoader.h"

#include "platform/base/Rounding.h"
#include "platform/forms/app/Screen.h"
#include "platform/forms/controls/StandardControls.h"
#include "platform/forms/form/MdiForm.h"
#include "platform/forms/host/Extender.h"
#include "platform/forms/library/ControlLibraries.h"
#include "platform/forms/menu/Menu.h"
#include "platform/ole/dispatch/LateBinding.h"
#include "platform/ole/error/Error.h"
#include "platform/ole/font/Font.h"
#include "platform/ole/registry/ClassRegistry.h"

#include <algorithm>

namespace forms {

namespace {

int Pixels(float twips) {
    // Rounds half to even, so a quotient of 2.5 pixels gives 2 and 3.5 gives 4.
    return base::RoundHalfEvenToInt32(static_cast<double>(twips) / Screen::kTwipsPerPixel);
}

win::RECT PixelRect(const ControlDescription& control) {
    const int left = Pixels(control.left);
    const int top = Pixels(control.top);
    // Width and height are rounded on their own and added to the rounded left and top, so equal
    // twip sizes give equal pixel sizes wherever the control sits.
    return win::RECT{left, top, left + Pixels(control.width), top + Pixels(control.height)};
}

ole::Ptr<Menu> MakeMenu(const MenuDescription& description) {
    auto menu = Menu::Create(description.name, description.caption);
    menu->SetChecked(description.checked);
    menu->SetEnabled(description.enabled);
    menu->SetVisible(description.visible);
    // A key of 0 means no shortcut, and the modifiers are then ignored.
    if (description.shortcutKey != 0)
        menu->SetShortcut(description.shortcutModifiers, description.shortcutKey);
    for (const auto& child : description.children)
        menu->Add(MakeMenu(child));
    return menu;
}

// 711 naming the class, as the registry's refusals do: the description shows which entry is wrong.
[[noreturn]] void NotA(std::string_view kind, std::string_view classId) {
    ole::RaiseError(ole::ERR_INVALID_CLASS_STRING,
                    ole::RuntimeErrorText(ole::ERR_INVALID_CLASS_STRING) + ": \"" +
                        std::string(classId) + "\" is not a " + std::string(kind));
}

bool IsStandardClass(std::string_view classId) {
    // Only the exact prefixes VB. and vb. count, and something must follow them; other ids go to
    // the control libraries.
    return classId.size() > 3 && (classId.substr(0, 3) == "VB." || classId.substr(0, 3) == "vb.");
}

} // namespace

ole::Ptr<Form> FormLoader::Realise(const FormDescription& description, PictureResolver pictures,
                                   ole::Ptr<Form> form) {
    if (!form) {
        if (description.kind == FormKind::MdiFrame)
            form = MdiForm::Create(description.name);
        else
            form = Form::Create(description.name);
    }
    form->SetMDIChild(description.kind == FormKind::MdiChild);
    form->SetCaption(description.caption);
    form->SetBorderStyle(description.borderStyle);
    form->SetKeyPreview(description.keyPreview);
    for (const auto& menu : description.menus)
        form->MenuBar().Add(MakeMenu(menu));
    // The description is static data that outlives every form made from it.
    const FormDescription* source = &description;
    // The client size is set before the controls are sited into it.
    form->SetControlBuilder([source, pictures = std::move(pictures)](Form& loading) {
        loading.SetClientSize(win::SIZE{Pixels(source->clientWidth), Pixels(source->clientHeight)});
        SiteControls(loading, *source, pictures);
    });
    return form;
}

void FormLoader::SiteControls(Form& form, const FormDescription& description,
                              const PictureResolver& pictures) {
    // Called on every siting pass, before the registry is asked for any standard class.
    RegisterStandardControls();
    for (const auto& control : description.controls) {
        ole::Ptr<ole::Object> container;
        if (!control.container.empty()) {
            // Containers are looked up among the controls sited so far, so the description must
            // list a container before the controls it holds.
            container = form.FindControl(control.container);
            if (!container)
                ole::RaiseError(ole::ERR_INVALID_CALL, "No container named " + control.container);
        }
        const win::RECT bounds = PixelRect(control);
        ole::Ptr<Control> sited;
        if (IsStandardClass(control.classId)) {
            auto made = ole::PtrCast<Control>(ole::ClassRegistry::Create(control.classId));
            if (!made)
                NotA("control", control.classId);
            // For standard controls the properties below are let on the object AddControl returns.
            sited = form.AddControl(made, control.name, container, bounds, control.visible);
        } else {
            auto inner = ole::PtrCast<UserControl>(ControlLibraries::CreateObject(control.classId));
            if (!inner)
                NotA("user control", control.classId);
            ole::Ptr<ole::PropertyBag> bag;
            if (control.bag)
                bag = BuildBag(*control.bag, pictures);
            // The callback adds the Extender to the form while Host runs; the bag stays owned by
            // the local Ptr for the call.
            auto site = Extender::Host(
                inner,
                [&](const ole::Ptr<Extender>& s) {
                    form.AddControl(s, control.name, container, bounds, control.visible);
                },
                bag.Get());
            site->SetAlign(control.align);
            sited = site;
        }
        // Properties are let last, in description order, through late binding on the sited control
        // or its Extender.
        for (const auto& property : control.properties)
            ole::LetProperty(ole::Variant(ole::Ptr<ole::Object>(sited)), property.name,
                             ValueOf(property.value, pictures));
    }
}

ole::Variant FormLoader::ValueOf(const LiteralValue& value, const PictureResolver& pictures) {
    if (const auto* plain = std::get_if<ole::Variant>(&value))
        return *plain;
    if (const auto* font = std::get_if<FontLiteral>(&value)) {
        auto made = ole::Font::Create();
        made->SetName(font->name);
        // Currency holds ten-thousandths, so a size of 8.25 becomes 82500.
        made->SetSize(ole::Currency{base::RoundHalfEvenToInt32(font->size * 10000)});
        made->SetWeight(font->weight);
        made->SetItalic(font->italic);
        made->SetUnderline(font->underline);
        made->SetStrikethrough(font->strikethrough);
        made->SetCharset(font->charset);
        return ole::Variant(ole::Ptr<ole::Object>(made));
    }
    const int id = std::get<PictureLiteral>(value).resourceId;
    // A missing resolver and a resolver that finds nothing both raise 380 naming the id.
    auto picture = pictures ? pictures(id) : nullptr;
    if (!picture)
        ole::RaiseError(ole::ERR_INVALID_PROPERTY_VALUE,
                        "No picture with resource id " + std::to_string(id));
    return ole::Variant(ole::Ptr<ole::Object>(picture));
}

ole::Ptr<ole::PropertyBag> FormLoader::BuildBag(std::span<const PropertyLiteral> literal,
                                                const PictureResolver& pictures) {
    auto bag = ole::PropertyBag::Create();
    for (const auto& entry : literal)
        bag->WriteProperty(entry.name, ValueOf(entry.value, pictures), ole::Variant::Missing());
    return bag;
}

const FormDescription* FormLoader::StartUp(std::span<const FormDescription> descriptions) {
    const auto found = std::find_if(descriptions.begin(), descriptions.end(),
                                    [](const FormDescription& d) { return d.startUp; });
    // The first description marked as start-up wins; the pointer points into the given span.
    return found == descriptions.end() ? nullptr : &*found;
}

} // namespace forms

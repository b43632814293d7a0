/*
 * Builds the MDI frame that every MDI form test runs against, and tracks the child forms the tests
 * make. SetUp creates and loads the frame at 500 by 400, sites two strips with alignment values 1
 * and 3, then shows it and pumps messages. Child and Adopt make a form an MDI child with default
 * bounds and record it in children. TearDown unloads each recorded child that is still loaded,
 * then the frame if it is still loaded, because a test may already have unloaded either.
 */
#pragma once

// An MDI frame of 500 by 400 pixels, shown, with a strip aligned to its top and one to its left;
// the child forms a test makes are unloaded after it.

#include "platform/forms/Forms.h"
#include "platform/forms/form/MdiForm.h"
#include "platform/ole/Ole.h"
#include "platform/win/Win.h"
#include "platform/win/test/TestApi.h"

#include "testsupport/CleanPlatform.h"

#include <string>
#include <vector>

namespace mditest {

using namespace forms;

class Strip : public UserControl {
public:
    static const ole::ClassInfo& Info() {
        static const ole::ClassInfo info = ole::ClassBuilder<Strip>("Strip").Build();
        return info;
    }
    const ole::ClassInfo& GetClassInfo() const override { return Info(); }
    // Returning true lets Site give the hosted strip an Align value.
    bool Alignable() const override { return true; }
};

class MdiFormTest : public testsupport::CleanPlatform {
protected:
    void SetUp() override {
        CleanPlatform::SetUp();
        frame = MdiForm::Create("frmMain");
        frame->SetPixelBounds(win::RECT{0, 0, 500, 400});
        frame->LoadForm();
        top = Site("m_Top", win::RECT{0, 0, 100, 25}, 1);
        left = Site("m_Left", win::RECT{0, 25, 60, 100}, 3);
        frame->Show(ole::Variant::Missing(), ole::Variant::Missing());
        win::test::pump();
    }
    void TearDown() override {
        for (auto& child : children) {
            if (child->IsLoaded())
                child->UnloadForm();
        }
        children.clear();
        top = left = nullptr;
        if (frame->IsLoaded())
            frame->UnloadForm();
        frame = nullptr;
        CleanPlatform::TearDown();
    }
    ole::Ptr<Extender> Site(std::string name, const win::RECT& bounds, int16_t align) {
        // The lambda captures name and bounds by reference, so it is valid only while Site runs.
        auto site = Extender::Host(
            ole::MakeObject<Strip>(),
            [&](const ole::Ptr<Extender>& s) { frame->AddControl(s, name, nullptr, bounds); },
            nullptr);
        site->SetAlign(align);
        return site;
    }
    ole::Ptr<Form> Child(std::string name) { return Adopt(Form::Create(std::move(name))); }
    ole::Ptr<Form> Adopt(ole::Ptr<Form> child) {
        child->SetMDIChild(true);
        // The default place is 200 by 150 pixels at (10, 20), which the form tests read back as
        // Left 150 and Top 300.
        child->SetPixelBounds(win::RECT{10, 20, 210, 170});
        children.push_back(child);
        return child;
    }
    win::RECT ClientArea() const {
        win::RECT rect;
        win::GetWindowRect(frame->ClientWindow(), &rect);
        win::MapWindowPoints({}, frame->Window(), reinterpret_cast<win::POINT*>(&rect), 2);
        return rect;
    }

    ole::Ptr<MdiForm> frame;
    ole::Ptr<Extender> top, left;
    std::vector<ole::Ptr<Form>> children;
};

} // namespace mditest

#include <ryx/controls/windowed/button_bar/button_bar.h>
#include <ryx/foundation/containers/global_container.h>
#include <ryx/foundation/core/ini_ctrl.h>

#include "fuzzer.h"
#include "support/test_bed.h"

namespace ryx::test {
namespace {

/// Sections, items, glyphs and fonts of every kind that a bar keeps.
void Fill(TRYXButtonBar& bar) {
    const TBitmap glyph = BitmapOf("MRRM MGBM");
    for (int i = 0; i < 3; ++i) {
        TRYXButtonBarSection& section = bar.AddNamedSection("S" + std::to_string(i));
        section.SetHint("hint");
        section.SetUseSmallImages(i == 1);
        section.SetListIndex(i);
        section.SetShowHint(i == 2);
        if (i == 2) section.Font().SetSize(12);
        section.ScrollPos = 10 * i;
        for (int j = 0; j < 2 * i; ++j) {
            TRYXButtonBarItem& item = bar.AddNamedItemToSection(i, "I" + std::to_string(j));
            item.SetImageIndex(j);
            item.SetTag(j);
            item.SetEnabled(j % 2 == 0);
            item.SetGlyph(j % 2, glyph);
        }
    }
    bar.SetActiveSection(1);
    bar.SetIniSaveOptions(TRYXBBIniSaveOptions::FromBits(0x3FF));
}

/// A bar on a shown form, with a section of its own that a failed load must leave.
class TBarForm {
public:
    TBarForm() : form_(Create<TForm>()), bar_(form_->Make<TRYXButtonBar>()) {
        form_->SetBounds(0, 0, 300, 300);
        bar_.SetParent(form_.get());
        bar_.SetBounds(0, 0, 160, 240);
        bar_.AddNamedSection("own");
        form_->Show();
    }

    TRYXButtonBar& Bar() { return bar_; }

    /// Paints, scrolls each section to its end and back, and stores what came in.
    void Use() {
        TRYXButtonBar& bar = bar_;
        for (int i = 0; i < bar.Sections().Count(); ++i) {
            bar.SetActiveSection(i);
            bar.Repaint();
            bar.Sections()[i].ScrollPos = bar.GetSectionItemSpaceNeeded();
            bar.Repaint();
        }
        TMemoryStream stream;
        bar.StoreSectionsToStream(stream);
    }

    /// After a load that raised.
    void ExpectUnchanged() {
        ASSERT_EQ(bar_.Sections().Count(), 1);
        EXPECT_EQ(bar_.Sections()[0].Caption(), "own");
    }

private:
    std::unique_ptr<TForm> form_;
    TRYXButtonBar& bar_;
};

std::vector<std::string> SectionFiles() {
    TBarForm form;
    Fill(form.Bar());
    TMemoryStream stream;
    form.Bar().StoreSectionsToStream(stream);
    return {stream.Text()};
}

void LoadSectionFile(std::string_view file) {
    TBarForm form;
    TViewStream stream(file);
    try {
        form.Bar().LoadSectionsFromStream(stream);
    } catch (const Exception&) {
        form.ExpectUnchanged();
        throw;
    }
    form.Use();
}

/// Settings files, as a bar with every option writes them.
std::vector<std::string> SettingsFiles() {
    const TTempFolder folder;
    TBarForm form;
    auto store = Create<TRYXIniCtrl>();
    store->SetTarget(TRYXIniTarget::itIniFile);
    store->SetIniPrefix(TRYXPathPrefix::ppFixed);
    store->SetIniFile(folder.Path("bar.ini"));
    store->SetCommon(true);
    Fill(form.Bar());
    form.Bar().SetIniUse(TRYXIniUse::ioUseLink);
    form.Bar().SetIniLink(store.get());
    form.Bar().StoreSections();
    form.Bar().SetIniUse(TRYXIniUse::ioNone);
    return {folder.Read("bar.ini")};
}

void LoadSettings(const TTempFolder& folder, std::string_view file) {
    auto store = Create<TRYXIniCtrl>();
    store->SetTarget(TRYXIniTarget::itIniFile);
    store->SetIniPrefix(TRYXPathPrefix::ppFixed);
    store->SetIniFile(folder.Write("bar.ini", file));
    store->SetCommon(true);
    TBarForm form;
    form.Bar().SetIniSaveOptions(TRYXBBIniSaveOptions::FromBits(0x3FF));
    form.Bar().SetIniUse(TRYXIniUse::ioUseLink);
    form.Bar().SetIniLink(store.get());
    form.Bar().LoadSections();
    form.Bar().SetIniUse(TRYXIniUse::ioNone);
    form.Use();
}

/// A form file whose bar names the global lists by their idents, under "InternalLL" and "InternalSL".
std::vector<std::string> FormFiles() {
    TBarForm form;
    Fill(form.Bar());
    form.Bar().SetLargeImageList(&RYXContainer().ImageList());
    form.Bar().SetSmallImageList(&RYXContainer().BitmapList());
    TMemoryStream binary;
    WriteComponent(binary, form.Bar());
    TMemoryStream text;
    WriteComponent(text, form.Bar(), TFormFormat::Text);
    return {binary.Text(), text.Text()};
}

void LoadForm(std::string_view file) {
    TBarForm form;
    TViewStream stream(file);
    ReadComponent(stream, form.Bar());
    form.Use();
}

/// Every input meets all three readers: a section file, a settings file and the bar's part of a form file.
TEST(Fuzzer, button_bar) {
    const TTempFolder folder;
    std::vector<std::string> files = SectionFiles();
    for (std::vector<std::string> more : {SettingsFiles(), FormFiles()})
        files.insert(files.end(), more.begin(), more.end());
    Fuzz({"button_bar", files, [&folder](std::string_view file) {
              // A valid file is one of the three kinds, and only the other readers raise.
              std::exception_ptr failure;
              int loaded = 0;
              const auto attempt = [&](const std::function<void()>& load) {
                  try {
                      load();
                      ++loaded;
                  } catch (const Exception&) {
                      failure = std::current_exception();
                  }
              };
              attempt([&] { LoadSectionFile(file); });
              attempt([&] { LoadSettings(folder, file); });
              attempt([&] { LoadForm(file); });
              if (loaded == 0) std::rethrow_exception(failure);
          }});
}

}  // namespace
}  // namespace ryx::test

// The OLE library's change icon and insert object dialogs. Wine's change icon dialog does nothing and its insert
// object dialog calls no hook, so what the library would answer is given by fakes of its functions.

#include <ryx/forms/common_dialogs/form_ole_dialogs.h>

#include <ryx/platform/ui/button.h>

#include "support/fake_call.h"
#include "support/test_bed.h"

#include <array>
#include <cstring>
#include <functional>

#include <oledlg.h>

namespace ryx::test {
namespace {

std::function<UINT(LPOLEUICHANGEICONA)> changeIcon;
std::function<UINT(LPOLEUIINSERTOBJECTA)> insertObject;

UINT WINAPI FakeChangeIcon(LPOLEUICHANGEICONA request) {
    return changeIcon(request);
}

UINT WINAPI FakeInsertObject(LPOLEUIINSERTOBJECTA request) {
    return insertObject(request);
}

/// Hands the library's functions out as the fakes above, and every other one as it is.
class FormOleDialogTest : public TFormTest {
protected:
    FormOleDialogTest() { host_->SetClientSize({500, 300}); }
    ~FormOleDialogTest() override {
        changeIcon = nullptr;
        insertObject = nullptr;
    }

    template <class T>
    T& MakeDialog() {
        auto& dialog = host_->Make<T>();
        dialog.SetParent(host_.get());
        return dialog;
    }

    std::unique_ptr<TForm> host_ = Create<TForm>();
    FARPROC (*real_)(HMODULE, LPCSTR) = &GetProcAddress;
    const TFakeCall<decltype(GetProcAddress)> library_{
        "GetProcAddress", [this](HMODULE module, LPCSTR name) {
            if (HIWORD(reinterpret_cast<ULONG_PTR>(name)) != 0) {
                if (std::strcmp(name, "OleUIChangeIconA") == 0)
                    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&FakeChangeIcon));
                if (std::strcmp(name, "OleUIInsertObjectA") == 0)
                    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&FakeInsertObject));
            }
            return real_(module, name);
        }};
};

/// A client site that only counts its references.
class TCountedSite final : public IOleClientSite {
public:
    ULONG References = 1;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++References; }
    ULONG STDMETHODCALLTYPE Release() override { return --References; }
    HRESULT STDMETHODCALLTYPE SaveObject() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ShowObject() override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }
};

/// A small enhanced metafile: a rectangle.
HENHMETAFILE RectangleMetafile() {
    HDC dc = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    Rectangle(dc, 0, 0, 32, 32);
    return CloseEnhMetaFile(dc);
}

/// A METAFILEPICT block as the library returns it.
HGLOBAL LibraryPicture() {
    HDC dc = CreateMetaFileA(nullptr);
    Ellipse(dc, 0, 0, 20, 20);
    HMETAFILE metafile = CloseMetaFile(dc);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
    *static_cast<METAFILEPICT*>(GlobalLock(block)) = METAFILEPICT{MM_ANISOTROPIC, 500, 500, metafile};
    GlobalUnlock(block);
    return block;
}

TEST_F(FormOleDialogTest, GivesTheCurrentIconAsAPictureBlockAndTakesTheChosenOne) {
    auto& dialog = MakeDialog<TRYXFormChangeIconDialog>();
    auto& note = host_->Make<TButton>();
    note.SetParent(host_.get());
    dialog.Metafile().SetHandle(RectangleMetafile());
    const HENHMETAFILE before = dialog.Metafile().Handle();
    dialog.SetEXEName("notes.exe");
    bool hosted = false;
    std::string field;
    UINT mapping = 0;
    bool windowsMetafile = false;
    std::string caption;
    std::string exe;
    DWORD flags = 0;
    changeIcon = [&](LPOLEUICHANGEICONA request) -> UINT {
        const auto* picture = static_cast<const METAFILEPICT*>(GlobalLock(request->hMetaPict));
        EXPECT_NE(picture, nullptr);
        if (picture) {
            mapping = picture->mm;
            windowsMetafile = GetObjectType(picture->hMF) == OBJ_METAFILE;
            DeleteMetaFile(picture->hMF);
        }
        GlobalUnlock(request->hMetaPict);
        GlobalFree(request->hMetaPict);
        caption = request->lpszCaption;
        exe = std::string(request->szIconExe, request->cchIconExe);
        flags = request->dwFlags;
        // The library's dialog, with its field for the icon's file.
        HWND window = CreateWindowExA(0, "STATIC", "Change icon", WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 300, 200,
                                      nullptr, nullptr, nullptr, nullptr);
        HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 5, 5, 100, 20, window,
                                    reinterpret_cast<HMENU>(126), nullptr, nullptr);
        request->lpfnHook(window, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(request));
        hosted = IsChild(window, note.Handle()) && IsWindowVisible(note.Handle());
        std::array<char, 32> text{};
        GetWindowTextA(edit, text.data(), static_cast<int>(text.size()));
        field = text.data();
        DestroyWindow(window);
        request->hMetaPict = LibraryPicture();
        request->dwFlags = CIF_SELECTFROMFILE;
        return OLEUI_OK;
    };
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(mapping, UINT{MM_ANISOTROPIC});
    EXPECT_TRUE(windowsMetafile);
    EXPECT_EQ(caption, " ");
    EXPECT_EQ(exe, "notes.exe");
    EXPECT_EQ(flags, DWORD{CIF_SHOWHELP | CIF_SELECTCURRENT});
    EXPECT_EQ(dialog.Selection(), TRYXChangeIconSelect::cisFromFile);
    EXPECT_TRUE(hosted);
    EXPECT_EQ(field, "notes.exe");
    // The returned picture took the place of the one given.
    EXPECT_NE(dialog.Metafile().Handle(), before);
    EXPECT_FALSE(dialog.Metafile().Empty());
    EXPECT_EQ(dialog.ErrorCode(), 1);
    EXPECT_EQ(dialog.ErrorCodeAsStr(), "The user pressed the OK button.");
}

TEST_F(FormOleDialogTest, ACancelledChangeOfIconFreesThePictureItWasGiven) {
    auto& dialog = MakeDialog<TRYXFormChangeIconDialog>();
    host_->SetCaption("Icon");
    HGLOBAL given = nullptr;
    std::string caption;
    changeIcon = [&](LPOLEUICHANGEICONA request) -> UINT {
        caption = request->lpszCaption;
        given = request->hMetaPict;
        return OLEUI_CANCEL;
    };
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(given, nullptr);  // An empty metafile is no picture.
    EXPECT_EQ(caption, "Icon");
    EXPECT_EQ(dialog.ErrorCode(), 2);
    EXPECT_EQ(dialog.ErrorCodeAsStr(), "The user pressed the Cancel button.");
    EXPECT_EQ(dialog.Selection(), TRYXChangeIconSelect::cisCurrent);
}

TEST_F(FormOleDialogTest, CutsALongFileNameSoThatTheBufferEndsInAZero) {
    auto& dialog = MakeDialog<TRYXFormInsertObjectDialog>();
    dialog.SetFileName(std::string(300, 'n'));
    const CLSID excluded{0x12345678, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
    dialog.ClsidExclude().push_back(excluded);
    std::size_t passedLength = 0;
    UINT bufferSize = 0;
    UINT excludedCount = 0;
    bool excludedSame = false;
    DWORD flags = 0;
    insertObject = [&](LPOLEUIINSERTOBJECTA request) -> UINT {
        passedLength = strnlen(request->lpszFile, request->cchFile);
        bufferSize = request->cchFile;
        excludedCount = request->cClsidExclude;
        excludedSame = excludedCount == 1 && IsEqualCLSID(request->lpClsidExclude[0], excluded);
        flags = request->dwFlags;
        std::strcpy(request->lpszFile, "C:\\chosen.doc");
        request->hMetaPict = LibraryPicture();
        return OLEUI_OK;
    };
    EXPECT_TRUE(dialog.Metafile().Empty());
    ASSERT_TRUE(dialog.Execute());
    // The chosen object's icon.
    EXPECT_FALSE(dialog.Metafile().Empty());
    EXPECT_EQ(passedLength, 259U);
    EXPECT_EQ(bufferSize, 260U);
    EXPECT_TRUE(excludedSame);
    EXPECT_EQ(flags, DWORD{IOF_SELECTCREATENEW | IOF_SHOWHELP | IOF_VERIFYSERVERSEXIST | IOF_SHOWINSERTCONTROL});
    EXPECT_EQ(dialog.FileName(), "C:\\chosen.doc");
}

TEST_F(FormOleDialogTest, TheInsertObjectDialogHoldsAReferenceOfItsSite) {
    auto& dialog = MakeDialog<TRYXFormInsertObjectDialog>();
    TCountedSite first;
    TCountedSite second;
    dialog.SetClientSite(&first);
    EXPECT_EQ(first.References, 2U);
    first.Release();  // The caller lets go of its own: the dialog's still holds it.
    IOleClientSite* given = nullptr;
    insertObject = [&](LPOLEUIINSERTOBJECTA request) -> UINT {
        given = request->lpIOleClientSite;
        return OLEUI_CANCEL;
    };
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(given, &first);
    EXPECT_EQ(first.References, 1U);
    dialog.SetClientSite(&second);
    EXPECT_EQ(first.References, 0U);
    EXPECT_EQ(second.References, 2U);
    dialog.Free();
    EXPECT_EQ(second.References, 1U);
}

TEST_F(FormOleDialogTest, NamesTheLibrarysCodesForEachDialog) {
    auto& icon = MakeDialog<TRYXFormChangeIconDialog>();
    auto& insert = MakeDialog<TRYXFormInsertObjectDialog>();
    const struct {
        UINT Code;
        const char* Icon;
        const char* Insert;
    } cases[] = {
        {0, "Unknown failure.", "Unknown failure."},
        {101, "The pointer to an OLEUIXXX structure passed into the function was NULL.",
         "The pointer to an OLEUIXXX structure passed into the function was NULL."},
        {116, "A call to the standard IMalloc allocator failed.", "A call to the standard IMalloc allocator failed."},
        {117, "The clsid member was not the current CLSID.",
         "The lpszFile\xA0value is invalid or user has insufficient write access permissions."},
        {118, "The hMetaPict member was not the current metafile.", ""},
        {119, "The szIconExe value was invalid.", ""},
        {124, "", "The sc\xA0member of lpIO\xA0has additional error information."},
        {126, "", "The cchFile\xA0or lpszFile value is invalid."},
        {127, "", ""},
        {100, "", ""},
    };
    for (const auto& row : cases) {
        changeIcon = [&](LPOLEUICHANGEICONA) { return row.Code; };
        insertObject = [&](LPOLEUIINSERTOBJECTA) { return row.Code; };
        EXPECT_FALSE(icon.Execute());
        EXPECT_FALSE(insert.Execute());
        EXPECT_EQ(icon.ErrorCode(), static_cast<int>(row.Code));
        EXPECT_EQ(icon.ErrorCodeAsStr(), row.Icon) << row.Code;
        EXPECT_EQ(insert.ErrorCodeAsStr(), row.Insert) << row.Code;
    }
}

}  // namespace
}  // namespace ryx::test

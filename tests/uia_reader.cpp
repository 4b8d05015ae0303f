// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// What a Windows screen reader (NVDA, JAWS, Narrator) gets of the running
// program through UI Automation, from another process as they do: the
// window's children in order, with their names and control types, checked
// against the order the README's screen-reader table gives; then, until its
// standard input closes, each focus change as "focus TYPE NAME", so that the
// script driving the window can see Tab reach the next box; then it closes
// the window, as a user would.
// Usage: uia_reader.exe   (the program's window open; UTF-8 on stdout)
#include <windows.h>

#include <ole2.h>
#include <uiautomation.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Element
{
    std::wstring name;
    long type;
};

// The README's reading order: the title strip's buttons, each branch with its
// box, the formula, 计算 (the result box stands hidden in its place), the
// status line, the footer, 关闭. Nothing else: no drawing, no hidden flag, no
// caption a second time.
const std::vector<Element> kExpected = {
    {L"-", UIA_ButtonControlTypeId},
    {L"+", UIA_ButtonControlTypeId},
    {L"x", UIA_ButtonControlTypeId},
    {L"R1", UIA_CheckBoxControlTypeId},
    {L"R1", UIA_EditControlTypeId},
    {L"R2", UIA_CheckBoxControlTypeId},
    {L"R2", UIA_EditControlTypeId},
    {L"R3", UIA_CheckBoxControlTypeId},
    {L"R3\xff08\x5df2\x65ad\x5f00\xff09", UIA_EditControlTypeId}, // R3（已断开）
    {L"R4", UIA_CheckBoxControlTypeId},
    {L"R4\xff08\x5df2\x65ad\x5f00\xff09", UIA_EditControlTypeId},
    {L"R5", UIA_CheckBoxControlTypeId},
    {L"R5\xff08\x5df2\x65ad\x5f00\xff09", UIA_EditControlTypeId},
    {L"10//100", UIA_TextControlTypeId},
    {L"\x8ba1\x7b97", UIA_ButtonControlTypeId}, // 计算
    {L"\x72b6\x6001\xff1a", UIA_StatusBarControlTypeId}, // 状态：
    {L"\x4f5c\x8005\xff1aPralvix \x5de5\x4f5c\x5ba4  \x7248\x6743\x6240\x6709",
     UIA_TextControlTypeId}, // 作者：Pralvix 工作室  版权所有
    {L"\x5728QQ\x7a7a\x95f4\x7559\x4e0b\x60a8\x7684\x610f\x89c1\x3002",
     UIA_HyperlinkControlTypeId}, // 在QQ空间留下您的意见。
    {L"E-mail:pralvix@example.com", UIA_TextControlTypeId},
    {L"OICQ:10000", UIA_TextControlTypeId},
    {L"\x5176\x4ed6\x8f6f\x4ef6", UIA_TextControlTypeId}, // 其他软件
    {L"\x300aMorvane\x300b", UIA_HyperlinkControlTypeId},
    {L"\x300aQuellit\x300b", UIA_HyperlinkControlTypeId},
    {L"\x5173\x95ed", UIA_ButtonControlTypeId}, // 关闭
};

std::string utf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

Element describe(IUIAutomationElement *element)
{
    Element described{L"", 0};
    BSTR name = nullptr;
    if (SUCCEEDED(element->get_CurrentName(&name)) && name) {
        described.name = name;
        SysFreeString(name);
    }
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    described.type = type;
    return described;
}

// The program's window: a visible top-level window whose title starts with
// the program's name.
HWND findWindow()
{
    HWND found = nullptr;
    for (int tries = 0; tries < 300 && !found; ++tries) {
        EnumWindows(
            [](HWND window, LPARAM result) -> BOOL {
                wchar_t title[64] = {};
                GetWindowTextW(window, title, 64);
                if (IsWindowVisible(window) && wcsncmp(title, L"Pralvix", 7) == 0) {
                    *reinterpret_cast<HWND *>(result) = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        if (!found)
            Sleep(100);
    }
    return found;
}

// Says each focus change as it comes.
class FocusListener : public IUIAutomationFocusChangedEventHandler
{
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&m_refs); }
    ULONG STDMETHODCALLTYPE Release() override { return InterlockedDecrement(&m_refs); }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IUIAutomationFocusChangedEventHandler)) {
            *object = static_cast<IUIAutomationFocusChangedEventHandler *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement *sender) override
    {
        const Element focused = describe(sender);
        std::printf("focus %ld %s\n", focused.type, utf8(focused.name).c_str());
        std::fflush(stdout);
        return S_OK;
    }

private:
    LONG m_refs = 1; // lives on the stack of main()
};

} // namespace

int main()
{
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    IUIAutomation *automation = nullptr;
    if (FAILED(CoCreateInstance(CLSID_CUIAutomation8, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IUIAutomation, reinterpret_cast<void **>(&automation)))) {
        std::printf("FAIL!  : no UI Automation client here\n");
        return 2;
    }
    const HWND window = findWindow();
    IUIAutomationElement *root = nullptr;
    if (!window || FAILED(automation->ElementFromHandle(window, &root)) || !root) {
        std::printf("FAIL!  : the program's window was not found\n");
        return 1;
    }
    std::printf("window %s\n", utf8(describe(root).name).c_str());

    // The children a reader walking the window meets, shown ones only (the
    // result box is hidden until a result is shown).
    IUIAutomationCondition *all = nullptr;
    automation->CreateTrueCondition(&all);
    IUIAutomationElementArray *children = nullptr;
    root->FindAll(TreeScope_Children, all, &children);
    int count = 0;
    if (children)
        children->get_Length(&count);
    std::vector<Element> read;
    for (int i = 0; i < count; ++i) {
        IUIAutomationElement *child = nullptr;
        if (FAILED(children->GetElement(i, &child)) || !child)
            continue;
        BOOL offscreen = FALSE;
        child->get_CurrentIsOffscreen(&offscreen);
        const Element element = describe(child);
        std::printf("child %ld %s%s\n", element.type, utf8(element.name).c_str(),
                    offscreen ? " (hidden)" : "");
        if (!offscreen)
            read.push_back(element);
        child->Release();
    }
    bool same = read.size() == kExpected.size();
    for (size_t i = 0; same && i < read.size(); ++i)
        same = read[i].name == kExpected[i].name && read[i].type == kExpected[i].type;
    std::printf("%s: the window's children in reading order, %zu of %zu\n",
                same ? "PASS   " : "FAIL!  ", read.size(), kExpected.size());
    std::fflush(stdout);

    FocusListener listener;
    automation->AddFocusChangedEventHandler(nullptr, &listener);
    std::printf("listening\n");
    std::fflush(stdout);
    // Until the driving script closes standard input.
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) { }
    PostMessageW(window, WM_CLOSE, 0, 0);
    automation->RemoveFocusChangedEventHandler(&listener);
    root->Release();
    automation->Release();
    CoUninitialize();
    return same ? 0 : 1;
}

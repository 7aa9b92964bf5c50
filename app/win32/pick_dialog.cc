#include "app/win32/pick_dialog.h"

#include "app/shared/pick_layout.h"
#include "app/shared/pick_result.h"
#include "app/shared/texts.h"
#include "app/win32/dialog.h"
#include "app/win32/layout.h"
#include "app/win32/wide.h"

namespace fenwold::app::win32 {

namespace {

// A fixed single border with a caption and nothing on it.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;
constexpr INT_PTR kConfirmed = 1;

// Entries the drop-down list shows at once before it scrolls.
constexpr int kListLines = 8;

struct PickState {
  const std::vector<std::string>* names;
  HFONT font = nullptr;
  bool typed = false;  // typed into the text field since the last selection
  bool confirmed = false;
  std::string selected;
};

void Build(HWND dialog, PickState& state) {
  const UINT dpi = DpiOf(GetWindow(dialog, GW_OWNER));
  state.font = CreateLayoutFont(dpi);
  AddControl(dialog, L"BUTTON", Wide(texts::kPickFrame).c_str(), BS_GROUPBOX, kPickFrameId,
             TwipsRect(pick_layout::kFrame1, dpi), state.font);
  // A sibling of the frame, over it: placed within it.
  AddControl(dialog, L"STATIC", Wide(texts::kPickLabel).c_str(), SS_LEFT | SS_NOPREFIX,
             kPickLabelId, TwipsRect(Within(pick_layout::kFrame1, pick_layout::kLabel1), dpi),
             state.font);
  // Over the frame, in front of it: made after the frame. A combo box's
  // height is that of its drop-down list open; the field keeps its own.
  RECT list = TwipsRect(pick_layout::kSelList, dpi);
  const RECT one_line = list;
  list.bottom += (one_line.bottom - one_line.top) * kListLines;
  HWND sel_list = AddControl(dialog, L"COMBOBOX", nullptr,
                             CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, kPickListId,
                             list, state.font);
  for (const std::string& name : *state.names)
    SendMessageW(sel_list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(name).c_str()));
  AddControl(dialog, L"BUTTON", Wide(texts::kOk).c_str(), BS_PUSHBUTTON | WS_TABSTOP, kPickOkId,
             TwipsRect(pick_layout::kOkbt, dpi), state.font);

  const RECT client = TwipsRect(pick_layout::kClient, dpi);
  const SIZE outer = OuterSizeOfClient({client.right, client.bottom}, kStyle, kExStyle, dpi);
  CentreOn(dialog, GetWindow(dialog, GW_OWNER), outer);
  SetFocus(sel_list);
}

// The text of entry `position` of the combo box.
std::string EntryText(HWND sel_list, LRESULT position) {
  std::wstring text(SendMessageW(sel_list, CB_GETLBTEXTLEN, position, 0) + 1, L'\0');
  text.resize(
      SendMessageW(sel_list, CB_GETLBTEXT, position, reinterpret_cast<LPARAM>(text.data())));
  return Utf8(text);
}

void Confirm(HWND dialog, PickState& state) {
  HWND sel_list = GetDlgItem(dialog, kPickListId);
  const LRESULT position = state.typed ? CB_ERR : SendMessageW(sel_list, CB_GETCURSEL, 0, 0);
  std::vector<std::string> entries;
  const LRESULT count = SendMessageW(sel_list, CB_GETCOUNT, 0, 0);
  for (LRESULT k = 0; k < count; ++k) entries.push_back(EntryText(sel_list, k));
  std::wstring typed(GetWindowTextLengthW(sel_list) + 1, L'\0');
  typed.resize(GetWindowTextW(sel_list, typed.data(), static_cast<int>(typed.size())));
  state.selected =
      PickedName(entries, position == CB_ERR ? -1 : static_cast<int>(position), Utf8(typed));
  state.confirmed = true;
  EndDialog(dialog, kConfirmed);
}

INT_PTR CALLBACK PickProcedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  PickState* state = DialogState<PickState>(dialog, message, lparam);
  if (EndWhenOwnerAsks(dialog, message)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      Build(dialog, *state);
      return FALSE;  // the focus is set
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case kPickListId:
          // Only the user's pick from the list selects an entry; typing into
          // the field since makes the position -1.
          if (HIWORD(wparam) == CBN_EDITCHANGE) state->typed = true;
          if (HIWORD(wparam) == CBN_SELCHANGE) state->typed = false;
          return TRUE;
        case kPickOkId:
          if (HIWORD(wparam) == BN_CLICKED) Confirm(dialog, *state);
          return TRUE;
        case IDOK:
          // Enter: presses OK only while OK has the focus (the dialog manager
          // makes a focused push button the default one only when the focus
          // came by Tab).
          if (GetFocus() == GetDlgItem(dialog, kPickOkId)) Confirm(dialog, *state);
          return TRUE;
        default:
          // IDCANCEL (Escape) does nothing.
          return TRUE;
      }
    case WM_CLOSE:
      return TRUE;  // no cancel
    default:
      return FALSE;
  }
}

}  // namespace

std::optional<std::string> ShowPick(HWND owner, const std::vector<std::string>& names) {
  PickState state{&names, nullptr, false, false, {}};
  // Only OK confirms: a dialog ended otherwise (its owner unloading, the
  // program ending) hands back nothing, whatever the window system returns.
  RunModal(owner, kStyle, kExStyle, Wide(texts::kPickCaption), PickProcedure, &state);
  DeleteObject(state.font);
  if (!state.confirmed) return std::nullopt;
  return state.selected;
}

}  // namespace fenwold::app::win32

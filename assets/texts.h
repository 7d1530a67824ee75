// The program's Persian texts. Procedures compare several of them code unit by
// code unit, so they are spelled with escapes: Arabic yeh U+064A and keheh U+06A9
// are the letters the stored layout uses, and an editor must not 'fix' them.
#pragma once

namespace Texts {

// clang-format off
inline constexpr char16_t Chalk[] = u"\u06AF\u0686"; // "گچ": tool: chalk
inline constexpr char16_t Eraser[] = u"\u062A\u062E\u062A\u0647 \u067E\u0627\u06A9 \u06A9\u0646"; // "تخته پاک کن": tool: board eraser
inline constexpr char16_t White[] = u"\u0633\u0641\u064A\u062F"; // "سفيد": colour name: white
inline constexpr char16_t Yellow[] = u"\u0632\u0631\u062F"; // "زرد": colour name: yellow
inline constexpr char16_t Pink[] = u"\u0635\u0648\u0631\u062A\u064A"; // "صورتي": colour name: pink
inline constexpr char16_t Blue[] = u"\u0622\u0628\u064A"; // "آبي": colour name: blue
inline constexpr char16_t SizePrompt[] = u"\u0633\u0627\u064A\u0632"; // "سايز": size box prompt: size
inline constexpr char16_t Small[] = u"\u06A9\u0648\u0686\u06A9"; // "کوچک": size: small
inline constexpr char16_t Medium[] = u"\u0645\u062A\u0648\u0633\u0637"; // "متوسط": size: medium
inline constexpr char16_t Big[] = u"\u0628\u0632\u0631\u06AF"; // "بزرگ": size: big
inline constexpr char16_t VeryBig[] = u"\u062E\u064A\u0644\u064A \u0628\u0632\u0631\u06AF"; // "خيلي بزرگ": size: very big
inline constexpr char16_t Lined[] = u"\u062E\u0637 \u062F\u0627\u0631"; // "خط دار": check box: lined
inline constexpr char16_t ClearBoard[] = u"\u067E\u0627\u06A9 \u06A9\u0631\u062F\u0646 \u06A9\u0644 \u062A\u062E\u062A\u0647"; // "پاک کردن کل تخته": button: clear the whole board
inline constexpr char16_t Save[] = u"\u0630\u062E\u064A\u0631\u0647 \u06A9\u0631\u062F\u0646"; // "ذخيره کردن": button: save
inline constexpr char16_t PleaseWait[] = u"\u0686\u0646\u062F \u062B\u0627\u0646\u064A\u0647 \u0635\u0628\u0631 \u06A9\u0646\u064A\u062F ..."; // "چند ثانيه صبر کنيد ...": notice label's stored caption: wait a few seconds ...
inline constexpr char16_t WaitForSave[] = u"\u0628\u0631\u0627\u064A \u0630\u062E\u064A\u0631\u0647 \u0686\u0646\u062F \u062B\u0627\u0646\u064A\u0647 \u0635\u0628\u0631 \u06A9\u0646\u064A\u062F"; // "براي ذخيره چند ثانيه صبر کنيد": message: wait a few seconds for the save
inline constexpr char16_t Saved[] = u"\u062A\u0635\u0648\u064A\u0631 \u0630\u062E\u064A\u0631\u0647 \u0634\u062F"; // "تصوير ذخيره شد": notice: picture saved
inline constexpr char16_t SaveFailed[] = u"\u0645\u06A9\u0627\u0646 \u0630\u062E\u064A\u0631\u0647 \u0646\u0628\u0627\u064A\u062F \u062F\u0627\u0631\u0627\u064A \u062D\u0631\u0648\u0641 \u0641\u0627\u0631\u0633\u064A \u0628\u0627\u0634\u062F!"; // "مکان ذخيره نبايد داراي حروف فارسي باشد!": message: the save location must not contain Persian letters!
inline constexpr char16_t SaveDialogTitle[] = u"\u0645\u06A9\u0627\u0646\u064A \u0628\u0631\u0627\u064A \u0630\u062E\u064A\u0631\u0647 \u0627\u0646\u062A\u062E\u0627\u0628 \u06A9\u0646\u064A\u062F ..."; // "مکاني براي ذخيره انتخاب کنيد ...": save dialog title: choose a place to save ...
// clang-format on

} // namespace Texts

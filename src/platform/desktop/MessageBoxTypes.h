#pragma once

namespace ax {

/// The buttons of a message box.
enum class MBTYPE { Ok = 0, OkCancel = 1, YesNoCancel = 3, YesNo = 4 };

/// The button that closed it.
enum class MBRESULT { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

} // namespace ax

/* Windows.h: <windows.h> as programs written on Windows often spell it; that header's own guard keeps it single. */
#include <windows.h>

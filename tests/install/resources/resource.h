/* resource.h: the identifiers the script and the program share. */
#define IDR_GREETING 1
#define IDS_TITLE 2

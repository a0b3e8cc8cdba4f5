/* ResourceProgram.h: the identifiers the resource program's script and its code share. */
#define IDR_DATA 1
#define IDM_MAIN 100
#define IDM_OPEN 101
#define IDM_EXIT 102
#define IDD_ABOUT 200
#define IDS_HELLO 16
#define IDS_GERMAN 40
#define IDM_EXTENDED 110
#define IDM_COPY 111
#define IDA_MAIN 120

// Resource numbers of the entry data sheets (entry_sheets.rc).
#pragma once

#define IDD_ENTRY_PAGE 2690

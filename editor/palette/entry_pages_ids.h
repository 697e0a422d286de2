// The templates of the block and item data sheets' pages.
#pragma once

#define IDD_BLOCK_PAGE 137
#define IDD_ITEM_PAGE1 202
#define IDD_ITEM_PAGE2 203

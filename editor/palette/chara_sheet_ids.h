// The templates of the chara data sheet's pages. The pages share their control ids: the
// sheet's page rules name the controls by these numbers.
#pragma once

#define IDD_CHARA_PAGE1 140
#define IDD_CHARA_PAGE3 143
#define IDD_CHARA_PAGE2 200
#define IDD_FLOW_PAGE 201

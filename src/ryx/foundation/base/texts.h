#pragma once

#include <ryx/platform/runtime/resource_string.h>

// The library's texts. An application may replace each of them, so read a text where it is used.

namespace ryx {

// Identifiers in stored data, which are never translated.
inline constexpr const char* IDS_INTERNAL = "Internal";  ///< The property that names a list of the global container.
inline constexpr const char* IDS_COMMON = "Common";      ///< The section of settings that were given none.
inline constexpr const char* IDS_ROOT = "#ROOT";         ///< The section that stands for a registry path itself.

// General words.
RYX_API extern TResourceString IDS_PATH;
RYX_API extern TResourceString IDS_ON;
RYX_API extern TResourceString IDS_OFF;

// The button bar's menu.
RYX_API extern TResourceString IDS_ADDSECTION;
RYX_API extern TResourceString IDS_DELSECTION;
RYX_API extern TResourceString IDS_RENSECTION;
RYX_API extern TResourceString IDS_ADDITEM;
RYX_API extern TResourceString IDS_DELITEM;
RYX_API extern TResourceString IDS_RENITEM;
RYX_API extern TResourceString IDS_SMALLICONS;
RYX_API extern TResourceString IDS_LARGEICONS;

// An edit's menu, and its search.
RYX_API extern TResourceString IDS_INSERT;
RYX_API extern TResourceString IDS_COPY;
RYX_API extern TResourceString IDS_CUT;
RYX_API extern TResourceString IDS_UNDO;
RYX_API extern TResourceString IDS_SELECTALL;
RYX_API extern TResourceString IDS_DELETE;
RYX_API extern TResourceString IDS_SEARCH;
RYX_API extern TResourceString IDS_SEARCHMSG1;
RYX_API extern TResourceString IDS_SEARCHMSG2;
RYX_API extern TResourceString IDS_REPLACE;

// Errors.
RYX_API extern TResourceString IDS_MUSTSHOWONE;
RYX_API extern TResourceString IDS_INVALIDOWNER;
RYX_API extern TResourceString IDS_INTERVALNOTFIT;

// Wizard buttons.
RYX_API extern TResourceString IDS_NEXT;
RYX_API extern TResourceString IDS_BACK;
RYX_API extern TResourceString IDS_FINISH;
RYX_API extern TResourceString IDS_HELP;
RYX_API extern TResourceString IDS_CLOSE;
RYX_API extern TResourceString IDS_CANCEL;

// Messages, and the list of recent files.
RYX_API extern TResourceString IDS_PROPERTYNOTUSED;
RYX_API extern TResourceString IDS_CLEARLIST;
RYX_API extern TResourceString IDS_CLEARLISTHINT;
RYX_API extern TResourceString IDS_CLEARLISTREQUEST;
RYX_API extern TResourceString IDS_ALREADYSTARTED;

// Dialogs.
RYX_API extern TResourceString IDS_AboutInfo;
RYX_API extern TResourceString IDS_AboutAvailMemory;
RYX_API extern TResourceString IDS_AboutSysRes;
RYX_API extern TResourceString IDS_AboutCompatible;
RYX_API extern TResourceString IDS_AboutPlatform;
RYX_API extern TResourceString IDS_FREE;
RYX_API extern TResourceString IDS_DIRCAPTION;
RYX_API extern TResourceString IDS_DIRDRIVE;
RYX_API extern TResourceString IDS_DIRPATH;
RYX_API extern TResourceString IDS_NEWPATH;
RYX_API extern TResourceString IDS_TIPERROR;
RYX_API extern TResourceString IDS_SHOWATSTART;
RYX_API extern TResourceString IDS_TIPNEXT;
RYX_API extern TResourceString IDS_TIPPREV;
RYX_API extern TResourceString IDS_WLCAPTION;
RYX_API extern TResourceString IDS_WLDESC;
RYX_API extern TResourceString IDS_CALCAPTION;
RYX_API extern TResourceString IDS_ACTUALDATE;
RYX_API extern TResourceString IDS_FILE;

// Kinds of drive.
RYX_API extern TResourceString IDS_NOROOTDIR;
RYX_API extern TResourceString IDS_REMOVABLE;
RYX_API extern TResourceString IDS_FIXEDDRIVE;
RYX_API extern TResourceString IDS_REMOTE;
RYX_API extern TResourceString IDS_CDROM;
RYX_API extern TResourceString IDS_RAMDISK;

// Captions of the system information.
RYX_API extern TResourceString IDS_USERNAME;
RYX_API extern TResourceString IDS_WINDOWSDIR;
RYX_API extern TResourceString IDS_CURRDIR;
RYX_API extern TResourceString IDS_FREESPACE;
RYX_API extern TResourceString IDS_DISKSIZE;
RYX_API extern TResourceString IDS_SYSTEMDIR;
RYX_API extern TResourceString IDS_REGISTEREDOWNER;
RYX_API extern TResourceString IDS_REGISTEREDCOMPANY;
RYX_API extern TResourceString IDS_VERSION;
RYX_API extern TResourceString IDS_COLORDEPTH;
RYX_API extern TResourceString IDS_SCREENSAVERDELAY;
RYX_API extern TResourceString IDS_MEMORYSIZE;
RYX_API extern TResourceString IDS_FREESYSTEMRESOURCES;
RYX_API extern TResourceString IDS_FREEGDIRES;
RYX_API extern TResourceString IDS_FREEUSERRES;
RYX_API extern TResourceString IDS_COMPUTERNAME;
RYX_API extern TResourceString IDS_MAJORVERSION;
RYX_API extern TResourceString IDS_BUILD;
RYX_API extern TResourceString IDS_MEMORYLOADED;
RYX_API extern TResourceString IDS_MEMORYFREE;
RYX_API extern TResourceString IDS_MEMORYFREEPAGES;
RYX_API extern TResourceString IDS_MEMORYTOTALPAGES;
RYX_API extern TResourceString IDS_MEMORYVIRTUALFREE;
RYX_API extern TResourceString IDS_MEMORYVIRTUALTOTAL;
RYX_API extern TResourceString IDS_PLATFORMID;
RYX_API extern TResourceString IDS_PLATFORM;
RYX_API extern TResourceString IDS_PROCESSORNUMBER;
RYX_API extern TResourceString IDS_PROCESSOR;
RYX_API extern TResourceString IDS_TEMPPATH;
RYX_API extern TResourceString IDS_DOSVERSION;
RYX_API extern TResourceString IDS_NUMLOCK;
RYX_API extern TResourceString IDS_CAPSLOCK;
RYX_API extern TResourceString IDS_SCROLL;
RYX_API extern TResourceString IDS_DATETIME;

// Captions that are also the names looked up in the program's version resource.
RYX_API extern TResourceString IDS_COMPANYNAME;
RYX_API extern TResourceString IDS_PRODUCTNAME;
RYX_API extern TResourceString IDS_PRODUCTVERSION;
RYX_API extern TResourceString IDS_LEGALCOPYRIGHT;
RYX_API extern TResourceString IDS_TRADEMARK;
RYX_API extern TResourceString IDS_FILEDESCRIPTION;
RYX_API extern TResourceString IDS_COMMENTS;

}  // namespace ryx

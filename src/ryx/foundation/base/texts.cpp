#include <ryx/foundation/base/texts.h>

namespace ryx {

constinit TResourceString IDS_PATH{"Path:"};
constinit TResourceString IDS_ON{"ON"};
constinit TResourceString IDS_OFF{"OFF"};

constinit TResourceString IDS_ADDSECTION{"Add Sect&ion"};
constinit TResourceString IDS_DELSECTION{"D&elete Section"};
constinit TResourceString IDS_RENSECTION{"Re&name Section"};
constinit TResourceString IDS_ADDITEM{"&Add Item"};
constinit TResourceString IDS_DELITEM{"&Delete Item"};
constinit TResourceString IDS_RENITEM{"&Rename Item"};
constinit TResourceString IDS_SMALLICONS{"&Small icons"};
constinit TResourceString IDS_LARGEICONS{"&Large icons"};

constinit TResourceString IDS_INSERT{"&Insert"};
constinit TResourceString IDS_COPY{"&Copy"};
constinit TResourceString IDS_CUT{"&Cut"};
constinit TResourceString IDS_UNDO{"&Undo"};
constinit TResourceString IDS_SELECTALL{"Select all"};
constinit TResourceString IDS_DELETE{"&Delete"};
constinit TResourceString IDS_SEARCH{"Search"};
constinit TResourceString IDS_SEARCHMSG1{"At top ... restart from bottom?"};
constinit TResourceString IDS_SEARCHMSG2{"At bottom ... restart from top?"};
constinit TResourceString IDS_REPLACE{"Replace"};

constinit TResourceString IDS_MUSTSHOWONE{"One clock style must be active!"};
constinit TResourceString IDS_INVALIDOWNER{"Invalid owner (<>TForm) or second instance on a form"};
constinit TResourceString IDS_INTERVALNOTFIT{"Interval not compatible with MinInterval property!"};

constinit TResourceString IDS_NEXT{"Ne&xt >"};
constinit TResourceString IDS_BACK{"< &Back"};
constinit TResourceString IDS_FINISH{"&Finish"};
constinit TResourceString IDS_HELP{"&Help"};
constinit TResourceString IDS_CLOSE{"&Close"};
constinit TResourceString IDS_CANCEL{"Cancel"};

constinit TResourceString IDS_PROPERTYNOTUSED{"This property is no longer used in RYX-Kit!"};
constinit TResourceString IDS_CLEARLIST{"Clear List..."};
constinit TResourceString IDS_CLEARLISTHINT{"Clear recent files list"};
constinit TResourceString IDS_CLEARLISTREQUEST{"Really clear recent files list?"};
constinit TResourceString IDS_ALREADYSTARTED{"was already started..."};

constinit TResourceString IDS_AboutInfo{"Info "};
constinit TResourceString IDS_AboutAvailMemory{"Available Memory:"};
constinit TResourceString IDS_AboutSysRes{"System Resources:"};
constinit TResourceString IDS_AboutCompatible{"or compatible"};
constinit TResourceString IDS_AboutPlatform{"Platform, CPU:"};
constinit TResourceString IDS_FREE{"free"};
constinit TResourceString IDS_DIRCAPTION{"Select Path..."};
constinit TResourceString IDS_DIRDRIVE{"&Drive:"};
constinit TResourceString IDS_DIRPATH{"&Path:"};
constinit TResourceString IDS_NEWPATH{"&New Folder"};
constinit TResourceString IDS_TIPERROR{"No Tips available - Dialog will not be displayed..."};
constinit TResourceString IDS_SHOWATSTART{"Show tips at every start"};
constinit TResourceString IDS_TIPNEXT{"&Next Tip"};
constinit TResourceString IDS_TIPPREV{"&Previous Tip"};
constinit TResourceString IDS_WLCAPTION{"Windowlist..."};
constinit TResourceString IDS_WLDESC{"Available &Windows:"};
constinit TResourceString IDS_CALCAPTION{"Calendar..."};
constinit TResourceString IDS_ACTUALDATE{"Current date"};
constinit TResourceString IDS_FILE{"Files"};

constinit TResourceString IDS_NOROOTDIR{"no root directory"};
constinit TResourceString IDS_REMOVABLE{"removable"};
constinit TResourceString IDS_FIXEDDRIVE{"fixed drive"};
constinit TResourceString IDS_REMOTE{"remote (network) drive"};
constinit TResourceString IDS_CDROM{"CD-ROM"};
constinit TResourceString IDS_RAMDISK{"ramdisk"};

constinit TResourceString IDS_USERNAME{"Username"};
constinit TResourceString IDS_WINDOWSDIR{"Windows directory"};
constinit TResourceString IDS_CURRDIR{"Current directory"};
constinit TResourceString IDS_FREESPACE{"Free space on current disk"};
constinit TResourceString IDS_DISKSIZE{"Disk size of current Disk"};
constinit TResourceString IDS_SYSTEMDIR{"System directory"};
constinit TResourceString IDS_REGISTEREDOWNER{"Registered owner"};
constinit TResourceString IDS_REGISTEREDCOMPANY{"Registered company"};
constinit TResourceString IDS_VERSION{"Version"};
constinit TResourceString IDS_COLORDEPTH{"Colordepth (in bits)"};
constinit TResourceString IDS_SCREENSAVERDELAY{"Screensaver delay"};
constinit TResourceString IDS_MEMORYSIZE{"Memory size"};
constinit TResourceString IDS_FREESYSTEMRESOURCES{"Free system resources"};
constinit TResourceString IDS_FREEGDIRES{"Free GDI resources"};
constinit TResourceString IDS_FREEUSERRES{"Free user resources"};
constinit TResourceString IDS_COMPUTERNAME{"Computername"};
constinit TResourceString IDS_MAJORVERSION{"Major version"};
constinit TResourceString IDS_BUILD{"Build"};
constinit TResourceString IDS_MEMORYLOADED{"Memory loaded"};
constinit TResourceString IDS_MEMORYFREE{"Memory free"};
constinit TResourceString IDS_MEMORYFREEPAGES{"Free memory pages"};
constinit TResourceString IDS_MEMORYTOTALPAGES{"Total memory pages"};
constinit TResourceString IDS_MEMORYVIRTUALFREE{"Free virtual memory"};
constinit TResourceString IDS_MEMORYVIRTUALTOTAL{"Total virtual memory"};
constinit TResourceString IDS_PLATFORMID{"Platform ID"};
constinit TResourceString IDS_PLATFORM{"Platform"};
constinit TResourceString IDS_PROCESSORNUMBER{"Number of processors"};
constinit TResourceString IDS_PROCESSOR{"Processor"};
constinit TResourceString IDS_TEMPPATH{"Temp path"};
constinit TResourceString IDS_DOSVERSION{"DOS version"};
constinit TResourceString IDS_NUMLOCK{"NumLock"};
constinit TResourceString IDS_CAPSLOCK{"CapsLock"};
constinit TResourceString IDS_SCROLL{"ScrollLock"};
constinit TResourceString IDS_DATETIME{"Date and time"};

constinit TResourceString IDS_COMPANYNAME{"CompanyName"};
constinit TResourceString IDS_PRODUCTNAME{"ProductName"};
constinit TResourceString IDS_PRODUCTVERSION{"ProductVersion"};
constinit TResourceString IDS_LEGALCOPYRIGHT{"LegalCopyright"};
constinit TResourceString IDS_TRADEMARK{"LegalTrademark"};
constinit TResourceString IDS_FILEDESCRIPTION{"FileDescription"};
constinit TResourceString IDS_COMMENTS{"Comments"};

}  // namespace ryx

# The Windows program starts on every system that its manifest claims and needs nothing beyond
# Windows itself: every DLL it imports is one of the system's, no function it imports came after
# the oldest system claimed, its subsystem version is no newer than that system, it runs in the GUI
# subsystem, and it takes the system's exploit protections (ASLR with high entropy, DEP).
# OBJDUMP, PROGRAM and MANIFEST (the manifest built into the program) come from the test.
cmake_policy(SET CMP0057 NEW)
execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} RESULT_VARIABLE rc OUTPUT_VARIABLE dump)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed: ${rc}")
endif()
set(failures)

# The systems a manifest names by their compatibility ids, as Windows version numbers.
set(system_ids
  e2011457-1546-43c5-a5fe-008deee3d3f0=6.0 # Windows Vista
  35138b9a-5d96-4fbd-8e2d-a2440225f93a=6.1 # Windows 7
  4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38=6.2 # Windows 8
  1f676c76-80e1-4239-95bb-83d0f6d0da78=6.3 # Windows 8.1
  8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a=10.0 # Windows 10 and 11
)
file(READ ${MANIFEST} manifest)
string(REGEX MATCHALL "supportedOS Id=\"{[0-9a-fA-F-]+}\"" claimed "${manifest}")
set(oldest)
foreach(entry IN LISTS claimed)
  string(REGEX REPLACE ".*{([0-9a-fA-F-]+)}.*" "\\1" id "${entry}")
  string(TOLOWER "${id}" id)
  set(version)
  foreach(known IN LISTS system_ids)
    if(known MATCHES "^${id}=(.+)$")
      set(version ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(NOT version)
    message(FATAL_ERROR "the manifest claims a system this check does not know: ${id}")
  endif()
  if(NOT oldest OR version VERSION_LESS oldest)
    set(oldest ${version})
  endif()
endforeach()
if(NOT oldest)
  message(FATAL_ERROR "${MANIFEST} claims no system")
endif()
message(STATUS "the oldest system the manifest claims: Windows ${oldest}")

# Functions newer than Windows 7 that a program like this one could reach for, with the Windows
# version that brought them: per-monitor DPI (8.1 and 10 version 1607, 14393, and 1703, 15063),
# pointer input, precise time, thread names and the loader's safer search path. Such a function
# is looked up at run time, with a fallback, rather than imported.
set(newer_functions
  user32.dll:GetDpiForWindow=10.0.14393
  user32.dll:GetDpiForSystem=10.0.14393
  user32.dll:AdjustWindowRectExForDpi=10.0.14393
  user32.dll:GetSystemMetricsForDpi=10.0.14393
  user32.dll:SystemParametersInfoForDpi=10.0.14393
  user32.dll:EnableNonClientDpiScaling=10.0.14393
  user32.dll:SetThreadDpiAwarenessContext=10.0.14393
  user32.dll:GetThreadDpiAwarenessContext=10.0.14393
  user32.dll:GetWindowDpiAwarenessContext=10.0.14393
  user32.dll:AreDpiAwarenessContextsEqual=10.0.14393
  user32.dll:SetProcessDpiAwarenessContext=10.0.15063
  user32.dll:LogicalToPhysicalPointForPerMonitorDPI=6.3
  user32.dll:PhysicalToLogicalPointForPerMonitorDPI=6.3
  user32.dll:EnableMouseInPointer=6.2
  user32.dll:GetPointerType=6.2
  user32.dll:GetPointerInfo=6.2
  shcore.dll:GetDpiForMonitor=6.3
  shcore.dll:SetProcessDpiAwareness=6.3
  shcore.dll:GetScaleFactorForMonitor=6.3
  kernel32.dll:GetSystemTimePreciseAsFileTime=6.2
  kernel32.dll:GetCurrentThreadStackLimits=6.2
  kernel32.dll:CreateFile2=6.2
  kernel32.dll:SetDefaultDllDirectories=6.2
  kernel32.dll:AddDllDirectory=6.2
  kernel32.dll:SetThreadDescription=10.0.14393
  kernel32.dll:GetThreadDescription=10.0.14393
)

# The import tables: a "DLL Name:" line, then one line for each function, its name last.
string(FIND "${dump}" "The Import Tables" start)
if(start EQUAL -1)
  message(FATAL_ERROR "no imports found in ${PROGRAM}")
endif()
string(SUBSTRING "${dump}" ${start} -1 tables)
string(REGEX REPLACE "\n\n(The|There is) [^\n]*\n.*" "" tables "${tables}")
string(REPLACE ";" "," tables "${tables}")
string(REPLACE "\n" ";" lines "${tables}")
set(system kernel32.dll user32.dll gdi32.dll comctl32.dll shell32.dll advapi32.dll msvcrt.dll)
set(dll)
set(dlls)
foreach(line IN LISTS lines)
  if(line MATCHES "DLL Name: ([^ \t]+)")
    string(TOLOWER "${CMAKE_MATCH_1}" dll)
    list(APPEND dlls ${dll})
    if(NOT dll IN_LIST system)
      list(APPEND failures "imports ${dll}, which is not a Windows system library")
    endif()
    message(STATUS "imports ${dll}")
  elseif(dll AND line MATCHES "^[ \t]*[0-9a-f]+[ \t]+[0-9]+[ \t]+([A-Za-z_0-9@]+)")
    set(function ${CMAKE_MATCH_1})
    foreach(newer IN LISTS newer_functions)
      if(newer MATCHES "^${dll}:${function}=(.+)$" AND CMAKE_MATCH_1 VERSION_GREATER oldest)
        list(APPEND failures
             "imports ${dll} ${function}, which came with Windows ${CMAKE_MATCH_1}, after ${oldest}")
      endif()
    endforeach()
  endif()
endforeach()
if(NOT dlls)
  message(FATAL_ERROR "no imports found in ${PROGRAM}")
endif()

if(NOT dump MATCHES "Subsystem[ \t]+00000002")
  list(APPEND failures "is not a program of the GUI subsystem")
endif()
# The loader refuses a program that asks for a newer subsystem than the system's own.
if(dump MATCHES "MajorSubsystemVersion[ \t]+([0-9]+)\nMinorSubsystemVersion[ \t]+([0-9]+)")
  set(subsystem ${CMAKE_MATCH_1}.${CMAKE_MATCH_2})
  if(subsystem VERSION_GREATER oldest)
    list(APPEND failures "asks for subsystem version ${subsystem}, newer than Windows ${oldest}")
  endif()
else()
  list(APPEND failures "shows no subsystem version")
endif()

# ASLR needs the relocations kept; high-entropy ASLR needs addresses above 2 GB.
string(REGEX MATCH "DllCharacteristics[^\n]*\n([ \t]+[A-Z_]+\n)*" protections "${dump}")
foreach(flag DYNAMIC_BASE NX_COMPAT HIGH_ENTROPY_VA)
  if(NOT protections MATCHES "[ \t]${flag}\n")
    list(APPEND failures "lacks ${flag}")
  endif()
endforeach()
string(REGEX MATCH "\nCharacteristics[^\n]*\n([ \t]+[^\n]+\n)*" characteristics "${dump}")
if(characteristics MATCHES "relocations stripped")
  list(APPEND failures "has its relocations stripped, so it cannot move as ASLR asks")
endif()
if(NOT characteristics MATCHES "large address aware")
  list(APPEND failures "is not large address aware, as high-entropy ASLR needs")
endif()

if(failures)
  list(JOIN failures "\n  " listed)
  message(FATAL_ERROR "${PROGRAM}:\n  ${listed}")
endif()

# The Java bridge's jni backend (a real Java VM) and the Java classes of java/.
#
# On the desktop the backend is built when a JDK is found: its jni.h, its VM library (the backend
# creates the VM) and javac (java/ is compiled into jars in <build>/java). Without a JDK the build
# goes on without it: the player offers only the simulated backend.
#
# OT_JNI_INCLUDE_DIR builds the backend against another jni.h, such as the Android NDK's; on
# Android (CMAKE_SYSTEM_NAME Android) the backend takes the application's VM through SDL instead
# of creating one, and the NDK's own jni.h serves when OT_JNI_INCLUDE_DIR is empty.
option(OT_JAVA_BRIDGE_JNI "Build the Java bridge's jni backend when a JNI header is found" ON)
set(OT_JNI_INCLUDE_DIR "" CACHE PATH "Folders holding the jni.h to build the jni backend against (the NDK's for a phone build); the JDK's when empty")

set(OT_JNI_BACKEND OFF)
set(OT_JAVA_JARS OFF)
if(OT_JAVA_BRIDGE_JNI)
  if(CMAKE_SYSTEM_NAME STREQUAL "Android")
    set(OT_JNI_BACKEND ON)
    set(OT_JNI_VM platform)
    set(OT_JNI_INCLUDE_DIRS ${OT_JNI_INCLUDE_DIR})
  else()
    find_package(Java 1.8 COMPONENTS Development QUIET)
    if(Java_JAVAC_EXECUTABLE AND NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
      # FindJNI looks beside JAVA_HOME; Debian's javac is a link into the JDK it belongs to.
      get_filename_component(_ot_javac ${Java_JAVAC_EXECUTABLE} REALPATH)
      get_filename_component(_ot_jdk_bin ${_ot_javac} DIRECTORY)
      get_filename_component(JAVA_HOME ${_ot_jdk_bin} DIRECTORY)
    endif()
    find_package(JNI QUIET COMPONENTS JVM)
    if(JNI_FOUND AND JAVA_JVM_LIBRARY AND Java_JAVAC_EXECUTABLE)
      set(OT_JNI_BACKEND ON)
      set(OT_JAVA_JARS ON)
      set(OT_JNI_VM create)
      if(OT_JNI_INCLUDE_DIR)
        set(OT_JNI_INCLUDE_DIRS ${OT_JNI_INCLUDE_DIR})
      else()
        set(OT_JNI_INCLUDE_DIRS ${JNI_INCLUDE_DIRS})
      endif()
      message(STATUS "Java bridge: the jni backend is built (VM ${JAVA_JVM_LIBRARY}, javac ${Java_VERSION_STRING})")
    else()
      message(STATUS "Java bridge: no JDK found (javac, jni.h and libjvm); the jni backend is not built")
    endif()
  endif()
endif()

if(OT_JAVA_JARS)
  include(UseJava)
  set(CMAKE_JAVA_COMPILE_FLAGS --release 8 -Xlint:all -Xlint:-options -encoding UTF-8)
  if(OT_WERROR)
    list(APPEND CMAKE_JAVA_COMPILE_FLAGS -Werror)
  endif()
  set(OT_JAVA_JAR_DIR ${CMAKE_BINARY_DIR}/java)
endif()

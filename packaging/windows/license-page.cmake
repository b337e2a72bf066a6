# Writes the text of the installer's licence page: the project's licence, then a word on the
# components it bundles. The page's box wraps every line to its own width, so each paragraph
# goes on one line of its own; the licence file's 80-column lines would be broken twice there.
# The text depends on nothing but the licence and the Qt version: every build gives the same
# bytes.
#   cmake -DLICENSE=<LICENSE> -DQT_VERSION=<version> -DOUTPUT=<file> -P license-page.cmake
foreach(variable LICENSE QT_VERSION OUTPUT)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "license-page.cmake needs -D${variable}=...")
    endif()
endforeach()

file(READ "${LICENSE}" license)
set(components "-----

This program also contains Qt ${QT_VERSION} (GNU LGPL version 3), the GCC runtime
libraries (GNU GPL version 3 with the GCC Runtime Library Exception) and
winpthreads (MIT and BSD licences). Their notices, where their source is, and
the licence texts are installed beside the program: THIRD-PARTY-NOTICES.txt and
the licenses folder.
")
set(text "${license}\n${components}")

# Paragraphs are parted by blank lines; within one, a line break is a space.
string(ASCII 1 parting)
string(REPLACE "\r\n" "\n" text "${text}")
string(STRIP "${text}" text)
string(REGEX REPLACE "\n([ \t]*\n)+" "${parting}" text "${text}")
string(REGEX REPLACE "[ \t]*\n[ \t]*" " " text "${text}")
string(REPLACE "${parting}" "\n\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}\n")

# Makes the two files Debian wants in /usr/share/doc/<package>/ from the files at the root of
# the source, so that each is written once:
#   copyright      machine-readable (DEP-5), with the licence text of LICENSE
#   changelog.gz   NEWS in the format of a Debian changelog, compressed with gzip -9n
#
# cmake -DNEWS=... -DLICENSE=... -DPACKAGE=... -DVERSION=... -DMAINTAINER=... -DOUT=folder
#       -P debian_docs.cmake
cmake_minimum_required(VERSION 3.25)

foreach(name IN ITEMS NEWS LICENSE PACKAGE VERSION MAINTAINER OUT)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "debian_docs.cmake: ${name} is not given")
  endif()
endforeach()

# The lines of a text file as a list. Semicolons would split a line: they are written as
# the placeholder <SEMICOLON> and put back when a line is written.
function(read_lines file out)
  file(READ ${file} text)
  string(REPLACE ";" "<SEMICOLON>" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(append_line file line)
  string(REPLACE "<SEMICOLON>" ";" line "${line}")
  file(APPEND ${file} "${line}\n")
endfunction()

# ---- copyright ----------------------------------------------------------------------------

read_lines(${LICENSE} license)
set(holder "")
set(permission "")
set(seen_copyright FALSE)
foreach(line IN LISTS license)
  if(line MATCHES "^Copyright \\(c\\) (.+)$")
    set(holder "${CMAKE_MATCH_1}")
    set(seen_copyright TRUE)
  elseif(seen_copyright AND (NOT permission STREQUAL "" OR NOT line STREQUAL ""))
    # The licence text: from its first line after the copyright line.
    list(APPEND permission "${line}")
  endif()
endforeach()
if(holder STREQUAL "")
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) <year> <holder>\"")
endif()

set(copyright ${OUT}/copyright)
file(WRITE ${copyright}
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: ${PACKAGE}\n"
     "Upstream-Contact: ${MAINTAINER}\n"
     "\n"
     "Files: *\n"
     "Copyright: ${holder}\n"
     "License: Expat\n"
     "\n"
     "License: Expat\n")
# In a field's text every line is indented by one space, and an empty line is a lone point.
foreach(line IN LISTS permission)
  if(line STREQUAL "")
    append_line(${copyright} " .")
  else()
    append_line(${copyright} " ${line}")
  endif()
endforeach()

# ---- changelog ----------------------------------------------------------------------------

read_lines(${NEWS} news)
set(changelog ${OUT}/changelog)
file(WRITE ${changelog} "")
set(open_version "")
set(first_version "")
set(number 0)
foreach(line IN LISTS news)
  math(EXPR number "${number} + 1")
  if(line MATCHES "^([0-9]+(\\.[0-9]+)*) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
    set(version "${CMAKE_MATCH_1}")
    execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_3}" OUTPUT_VARIABLE date
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT open_version STREQUAL "")
      file(APPEND ${changelog} "\n -- ${MAINTAINER}  ${open_date}\n\n")
    else()
      set(first_version "${version}")
    endif()
    file(APPEND ${changelog} "${PACKAGE} (${version}) unstable; urgency=medium\n\n")
    set(open_version "${version}")
    set(open_date "${date}")
  elseif(open_version STREQUAL "")
    continue() # the words above the first version
  elseif(line MATCHES "^  \\* " OR line MATCHES "^    [^ ]")
    append_line(${changelog} "${line}")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "NEWS:${number}: neither a version, an item nor its continuation")
  endif()
endforeach()
if(open_version STREQUAL "")
  message(FATAL_ERROR "NEWS names no version")
endif()
file(APPEND ${changelog} "\n -- ${MAINTAINER}  ${open_date}\n")
if(NOT first_version STREQUAL VERSION)
  message(FATAL_ERROR "NEWS starts with version ${first_version}, the project is ${VERSION}")
endif()

# No name and no time stamp in the gzip header: the same NEWS makes the same bytes.
file(REMOVE ${changelog}.gz)
execute_process(COMMAND gzip -9n ${changelog} COMMAND_ERROR_IS_FATAL ANY)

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

# The lines are taken one by one off the text as plain strings. As a CMake list they would
# break at every ";", and a "[" without its "]" (or a line ending in a backslash) would join
# lines into one, silently.
#   take_line(TEXT LINE): the first line of the variable named TEXT into the variable named
#   LINE, without its newline; TEXT keeps the rest. A last line without a newline is a line too.
function(take_line text_name line_name)
  string(FIND "${${text_name}}" "\n" end)
  if(end EQUAL -1)
    set(${line_name} "${${text_name}}" PARENT_SCOPE)
    set(${text_name} "" PARENT_SCOPE)
  else()
    string(SUBSTRING "${${text_name}}" 0 ${end} first)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${${text_name}}" ${end} -1 rest)
    set(${line_name} "${first}" PARENT_SCOPE)
    set(${text_name} "${rest}" PARENT_SCOPE)
  endif()
endfunction()

# ---- copyright ----------------------------------------------------------------------------

set(copyright ${OUT}/copyright)
file(READ ${LICENSE} text)
set(holder "")
set(in_permission FALSE)
while(NOT text STREQUAL "")
  take_line(text line)
  if(holder STREQUAL "")
    if(line MATCHES "^Copyright \\(c\\) (.+)$")
      set(holder "${CMAKE_MATCH_1}")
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
    endif()
  elseif(in_permission OR NOT line STREQUAL "")
    # The licence text, from its first line after the copyright line. In a field's text every
    # line is indented by one space, and an empty line is a lone point.
    set(in_permission TRUE)
    if(line STREQUAL "")
      file(APPEND ${copyright} " .\n")
    else()
      file(APPEND ${copyright} " ${line}\n")
    endif()
  endif()
endwhile()
if(holder STREQUAL "")
  message(FATAL_ERROR "LICENSE has no line \"Copyright (c) <year> <holder>\"")
endif()

# ---- changelog ----------------------------------------------------------------------------

file(READ ${NEWS} text)
set(changelog ${OUT}/changelog)
file(WRITE ${changelog} "")
set(open_version "")
set(first_version "")
set(number 0)
while(NOT text STREQUAL "")
  take_line(text line)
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
    file(APPEND ${changelog} "${line}\n")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "NEWS:${number}: neither a version, an item nor its continuation")
  endif()
endwhile()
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

# Checks debian_docs.cmake on small NEWS and LICENSE files whose lines hold what a CMake list
# would split or join: a ";", a "[" without its "]" and the other way round, a line ending in
# a backslash. Each line must come out as it stands, and the line numbers of NEWS in its
# messages must stay right after such a line.
#
# cmake -DGENERATOR=.../debian_docs.cmake -DWORK=folder -P debian_docs_test.cmake
cmake_minimum_required(VERSION 3.25)

foreach(name IN ITEMS GENERATOR WORK)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "debian_docs_test.cmake: ${name} is not given")
  endif()
endforeach()

set(maintainer "Tester <test@example.org>")
set(failures 0)

# generate(CASE NEWS LICENSE): runs the generator on the two texts in WORK/CASE; sets status
# and log.
function(generate case news license)
  set(folder ${WORK}/${case})
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  file(WRITE ${folder}/NEWS "${news}")
  file(WRITE ${folder}/LICENSE "${license}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DNEWS=${folder}/NEWS -DLICENSE=${folder}/LICENSE
                          -DPACKAGE=demo -DVERSION=2.0.0 "-DMAINTAINER=${maintainer}"
                          -DOUT=${folder} -P ${GENERATOR}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(status ${result} PARENT_SCOPE)
  set(log "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_equal what actual expected)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${what} differs:\n--- expected\n${expected}\n--- actual\n${actual}")
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()

# ---- every line as it stands ----------------------------------------------------------------

generate(brackets [==[
What each version brought.

2.0.0 (2026-12-11)

  * The help: wolpex [OPTION...
    [BERICHT] and a lone ] closing nothing
  * A semicolon; and a backslash at the end \
    then "quotes" and ${NOT_A_VARIABLE}

1.0.0 (2026-01-02)

  * First release [draft
]==] [==[
MIT License

Copyright (c) 2026 The [demo] developers

Permission [is granted; free
of charge \

THE SOFTWARE ] IS PROVIDED
]==])
expect_equal("the status of the generator" "${status}" 0)
execute_process(COMMAND gzip -dc ${WORK}/brackets/changelog.gz OUTPUT_VARIABLE changelog)
expect_equal("the changelog" "${changelog}" [==[
demo (2.0.0) unstable; urgency=medium

  * The help: wolpex [OPTION...
    [BERICHT] and a lone ] closing nothing
  * A semicolon; and a backslash at the end \
    then "quotes" and ${NOT_A_VARIABLE}

 -- Tester <test@example.org>  Fri, 11 Dec 2026 00:00:00 +0000

demo (1.0.0) unstable; urgency=medium

  * First release [draft

 -- Tester <test@example.org>  Fri, 02 Jan 2026 00:00:00 +0000
]==])
file(READ ${WORK}/brackets/copyright copyright)
expect_equal("the copyright file" "${copyright}" [==[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: demo
Upstream-Contact: Tester <test@example.org>

Files: *
Copyright: 2026 The [demo] developers
License: Expat

License: Expat
 Permission [is granted; free
 of charge \
 .
 THE SOFTWARE ] IS PROVIDED
]==])

# ---- a wrong line is named by its number ------------------------------------------------------

generate(wrong_line [==[
2.0.0 (2026-12-11)

  * An item [with a bracket
    and its continuation
  * Another item
 not indented enough
]==] [==[
Copyright (c) 2026 Someone
]==])
if(status EQUAL 0 OR NOT log MATCHES "NEWS:6: neither a version, an item nor its continuation")
  message(SEND_ERROR "a wrong sixth line of NEWS: status ${status}, not named as line 6:\n${log}")
  math(EXPR failures "${failures} + 1")
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "debian_docs.cmake: ${failures} check(s) failed")
endif()
message(STATUS "debian_docs.cmake keeps every line of NEWS and LICENSE as it stands")

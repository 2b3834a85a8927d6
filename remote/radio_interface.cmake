# Reads the panel's interface from org.mirelkan.Radio.xml, the one place it is written, into two
# headers in the build tree: radio_introspection.h, the interface's description as Qt's adaptor
# answers Introspect with it, and radio_members.h, each member's name and the signatures of its
# arguments and answer, for the command line's calls.
function(generate_radio_interface xml out_dir)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${xml}")
    file(READ "${xml}" text)
    # Comments are for whoever reads the file; the bus is told the interface alone.
    string(REGEX REPLACE "<!--([^-]|-[^-])*-->[ \n]*" "" text "${text}")
    string(REGEX MATCH "  <interface [^\n]*\n(.*\n)?  </interface>\n" interface "${text}")
    if(NOT interface)
        message(FATAL_ERROR "${xml} describes no interface")
    endif()
    string(REPLACE "\\" "\\\\" quoted "${interface}")
    string(REPLACE "\"" "\\\"" quoted "${quoted}")
    string(REGEX REPLACE "([^\n]*)\n" "    \"\\1\\\\n\" \\\\\n" quoted "${quoted}")
    file(CONFIGURE OUTPUT "${out_dir}/radio_introspection.h" CONTENT
"// Generated from org.mirelkan.Radio.xml.
#pragma once

#define MIRELKAN_RADIO_INTROSPECTION \\
${quoted}
" @ONLY)

    set(members "")
    string(REGEX MATCHALL "<method name=\"[A-Za-z]+\"(/>|>([^<]|<arg[^>]*>|[ \n])*</method>)"
           methods "${interface}")
    foreach(method IN LISTS methods)
        string(REGEX REPLACE "^<method name=\"([A-Za-z]+)\".*" "\\1" name "${method}")
        set(in "")
        set(out "")
        string(REGEX MATCHALL "<arg [^>]*>" arguments "${method}")
        foreach(argument IN LISTS arguments)
            string(REGEX REPLACE ".* type=\"([^\"]+)\".*" "\\1" type "${argument}")
            if(argument MATCHES "direction=\"out\"")
                string(APPEND out "${type}")
            else()
                string(APPEND in "${type}")
            endif()
        endforeach()
        string(APPEND members
               "inline constexpr RadioMember ${name}{\"${name}\", \"${in}\", \"${out}\"};\n")
    endforeach()
    file(CONFIGURE OUTPUT "${out_dir}/radio_members.h" CONTENT
"// Generated from org.mirelkan.Radio.xml.
#pragma once

namespace mirelkan::radio_members {

// A member of org.mirelkan.Radio: its name, and the D-Bus signatures of what it takes and what it
// answers.
struct RadioMember {
    const char* name;
    const char* takes;
    const char* answers;
};

${members}
}  // namespace mirelkan::radio_members
" @ONLY)
endfunction()

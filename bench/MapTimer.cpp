/* Times a program from its start until its first top-level window is mapped on the X display,
 * and until that window is first drawn into (the DAMAGE extension reports it): prints both in
 * milliseconds, and the program's peak resident memory up to that drawing in kilobytes, on one
 * line, then ends the program. A window is mapped before its contents are drawn; which start-up
 * work a program does between the two differs, so both are worth seeing. The program is stopped
 * as soon as the drawing is reported, so that work it starts after its first frame is not
 * counted in the memory.
 * Usage: map-timer program [arguments...] */
#include <poll.h>
#include <string.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* The next event, or NULL when none came within the time left until `deadline`. */
static xcb_generic_event_t *next_event(xcb_connection_t *c, double deadline)
{
    for (;;) {
        xcb_generic_event_t *event = xcb_poll_for_event(c);
        if (event || xcb_connection_has_error(c))
            return event;
        const double left = deadline - now_ms();
        if (left <= 0)
            return NULL;
        struct pollfd fd = {xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, (int)left + 1);
    }
}

/* The peak resident set size of process `pid` so far (VmHWM), in kilobytes; -1 when unknown. */
static long peak_rss_kb(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *status = fopen(path, "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    while (fgets(line, sizeof line, status))
        if (strncmp(line, "VmHWM:", 6) == 0) {
            kb = strtol(line + 6, NULL, 10);
            break;
        }
    fclose(status);
    return kb;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s program [arguments...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "map-timer: cannot open the display\n");
        return 2;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present) {
        fprintf(stderr, "map-timer: the display has no DAMAGE extension\n");
        return 2;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), NULL));
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), NULL));

    const double start = now_ms();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    /* Every top-level window is watched from its creation, so that no drawing is missed while
     * the map is on its way to this program; the first one mapped is the one timed. */
    const double deadline = start + 20000;
    double mapped = -1, drawn = -1;
    xcb_window_t window = XCB_NONE;
    xcb_generic_event_t *event;
    while (drawn < 0 && (event = next_event(c, deadline))) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const xcb_create_notify_event_t *created = (const xcb_create_notify_event_t *)event;
            xcb_damage_create(c, xcb_generate_id(c), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(c);
        } else if (type == XCB_MAP_NOTIFY && mapped < 0) {
            mapped = now_ms() - start;
            window = ((const xcb_map_notify_event_t *)event)->window;
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && mapped >= 0
                   && ((const xcb_damage_notify_event_t *)event)->drawable == window) {
            drawn = now_ms() - start;
        }
        free(event);
    }
    long rss = -1;
    int status = 0;
    if (drawn >= 0 && kill(child, SIGSTOP) == 0 && waitpid(child, &status, WUNTRACED) == child && WIFSTOPPED(status))
        rss = peak_rss_kb(child);
    kill(child, SIGTERM);
    kill(child, SIGCONT);
    waitpid(child, &status, 0);
    xcb_disconnect(c);
    if (mapped < 0 || drawn < 0)
        return 1;
    printf("%.1f %.1f %ld\n", mapped, drawn, rss);
    return 0;
}

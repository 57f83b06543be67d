/* Shows a lit sphere in an X11 window through GLX, until a key is pressed. */
#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/glx.h>
#include <stdio.h>

static void draw(GLUquadricObj* quadric, int width, int height) {
  static const GLfloat light[] = {1, 1, 1, 0};
  glViewport(0, 0, width, height); /* this is also how Velk learns of a new window size */
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  /* Without the cast, 400 / 300 would be divided as integers and give 1. The sphere lies 3 to 5
     from the eye, inside the range of 1 to 10. */
  gluPerspective(40, (double)width / height, 1, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(0, 0, -4);

  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  /* With w = 0 this is a direction, so the translation above does not move it. */
  glLightfv(GL_LIGHT0, GL_POSITION, light);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  gluSphere(quadric, 1, 48, 24);
}

int main(void) {
  int wishes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_DEPTH_SIZE, 16, None};
  Display* display = XOpenDisplay(NULL);
  XVisualInfo* visual = display ? glXChooseVisual(display, DefaultScreen(display), wishes) : NULL;
  if (!visual) {
    fprintf(stderr, "no display, or no visual to draw with\n");
    return 1;
  }

  int width = 400, height = 300;
  Window root = RootWindow(display, visual->screen);
  XSetWindowAttributes attributes = {0};
  /* The visual may differ from the root window's, and X then needs a separate colormap and a
     border pixel to accept the window. */
  attributes.colormap = XCreateColormap(display, root, visual->visual, AllocNone);
  attributes.event_mask = ExposureMask | StructureNotifyMask | KeyPressMask;
  Window window =
      XCreateWindow(display, root, 0, 0, width, height, 0, visual->depth, InputOutput,
                    visual->visual, CWColormap | CWBorderPixel | CWEventMask, &attributes);
  XMapWindow(display, window);

  GLXContext context = glXCreateContext(display, visual, NULL, True);
  XFree(visual);
  GLUquadricObj* quadric = gluNewQuadric();
  /* draw() issues OpenGL calls, so the context must be current before the first event is handled. */
  if (!context || !quadric || !glXMakeCurrent(display, window, context)) return 1;

  XEvent event;
  do {
    XNextEvent(display, &event);
    /* Only notes the size, for the next Expose to draw with. */
    if (event.type == ConfigureNotify) {
      width = event.xconfigure.width;
      height = event.xconfigure.height;
    } else if (event.type == Expose && event.xexpose.count == 0) {
      /* A count of 0 marks the last of a group of Expose events, so several exposed areas cause a
         single redraw. */
      draw(quadric, width, height);
      glXSwapBuffers(display, window);
    }
  } while (event.type != KeyPress);

  gluDeleteQuadric(quadric);
  glXDestroyContext(display, context);
  XCloseDisplay(display);
  return 0;
}
